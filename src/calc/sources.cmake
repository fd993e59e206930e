list(APPEND KARTENO_CORE_SOURCES
  calc/failure.cpp
  calc/numbers.cpp
  calc/mainstate.cpp
  calc/calculate.cpp
  calc/windowsize.cpp)
