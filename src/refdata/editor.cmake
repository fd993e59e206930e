list(APPEND KARTENO_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dataeditorcommands.cpp)
