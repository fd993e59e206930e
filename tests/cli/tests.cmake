# karteno-cli run as a process.
karteno_gtest(cli_tests
  ${CMAKE_CURRENT_LIST_DIR}/cli_test.cpp)
target_compile_definitions(cli_tests PRIVATE KARTENO_CLI="$<TARGET_FILE:karteno-cli>"
  KARTENO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(cli_tests karteno-cli)

karteno_gtest(report_cli_tests
  ${CMAKE_CURRENT_LIST_DIR}/reportcli_test.cpp)
target_compile_definitions(report_cli_tests PRIVATE KARTENO_CLI="$<TARGET_FILE:karteno-cli>")
add_dependencies(report_cli_tests karteno-cli)
if(TARGET karteno_paint)
  target_compile_definitions(report_cli_tests PRIVATE KARTENO_CLI_PDF)
endif()
