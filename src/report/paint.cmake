list(APPEND KARTENO_PAINT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/reportpictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportpainter.cpp)
