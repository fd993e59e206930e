karteno_gtest(refengine_tests
  ${CMAKE_CURRENT_LIST_DIR}/tables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dataeditorcommands_test.cpp)
