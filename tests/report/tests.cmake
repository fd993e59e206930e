karteno_gtest(report_tests
  ${CMAKE_CURRENT_LIST_DIR}/reportparameters_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plaintextreport_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportlayout_test.cpp)

if(KARTENO_BUILD_GUI)
  karteno_qttest(report_output_tests
    ${CMAKE_CURRENT_LIST_DIR}/reportoutput_test.cpp)
endif()

karteno_gtest(report_cli_tests
  ${CMAKE_CURRENT_LIST_DIR}/reportcli_test.cpp)
target_compile_definitions(report_cli_tests PRIVATE KARTENO_CLI="$<TARGET_FILE:karteno-cli>")
add_dependencies(report_cli_tests karteno-cli)
if(TARGET karteno_paint)
  target_compile_definitions(report_cli_tests PRIVATE KARTENO_CLI_PDF)
endif()
