list(APPEND KARTENO_WIDGETS_SOURCES
  project/filecommands.cpp)
