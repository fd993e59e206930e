karteno_gtest(report_tests
  ${CMAKE_CURRENT_LIST_DIR}/reportparameters_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plaintextreport_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportlayout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/currentpage_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trainpage_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resultsmatch_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trainlines_test.cpp)
