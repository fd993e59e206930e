list(APPEND KARTENO_CORE_SOURCES
  app/session.cpp)
