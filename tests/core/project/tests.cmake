karteno_gtest(project_tests
  ${CMAKE_CURRENT_LIST_DIR}/projectfile_test.cpp)
