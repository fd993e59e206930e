list(APPEND KARTENO_WIDGETS_SOURCES
  refdata/secondarywindows.cpp)
