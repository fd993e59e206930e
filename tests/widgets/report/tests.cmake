karteno_qttest(report_output_tests ${CMAKE_CURRENT_LIST_DIR}/reportoutput_test.cpp)
