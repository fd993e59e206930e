karteno_gtest(cli_tests
  ${CMAKE_CURRENT_LIST_DIR}/cli_test.cpp)
target_compile_definitions(cli_tests PRIVATE KARTENO_CLI="$<TARGET_FILE:karteno-cli>")
add_dependencies(cli_tests karteno-cli)
target_compile_definitions(cli_tests PRIVATE KARTENO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
