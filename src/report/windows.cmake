list(APPEND KARTENO_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/reportoutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportwindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportcommand.cpp)
