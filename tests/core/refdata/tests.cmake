karteno_gtest(refdata_tests
  ${CMAKE_CURRENT_LIST_DIR}/fieldrule_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/referencelists_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memberpick_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dataeditorcommands_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/safefile_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/regularfile_test.cpp)
