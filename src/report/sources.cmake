list(APPEND KARTENO_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/reportparameters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportlayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plaintextreport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/currentpage.cpp)
