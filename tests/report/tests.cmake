karteno_gtest(report_tests
  ${CMAKE_CURRENT_LIST_DIR}/reportparameters_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plaintextreport_test.cpp)

if(KARTENO_BUILD_GUI)
  karteno_qttest(report_output_tests
    ${CMAKE_CURRENT_LIST_DIR}/reportoutput_test.cpp)
endif()
