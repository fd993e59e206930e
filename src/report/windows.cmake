list(APPEND KARTENO_WIDGETS_SOURCES
  report/reportcommand.cpp)
