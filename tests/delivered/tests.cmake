# The reference files delivered in data/, read where they stand in the source tree.
karteno_gtest(delivered_tests
  ${CMAKE_CURRENT_LIST_DIR}/delivered_test.cpp)
target_compile_definitions(delivered_tests PRIVATE KARTENO_SOURCE_DIR="${KARTENO_TEST_ROOT}${PROJECT_SOURCE_DIR}")
