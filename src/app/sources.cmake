list(APPEND KARTENO_CORE_SOURCES
  app/session.cpp)
list(APPEND KARTENO_WIDGETS_SOURCES
  app/messages.cpp
  app/tform1.cpp)
