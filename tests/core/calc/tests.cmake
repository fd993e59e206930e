karteno_gtest(calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/numbers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numbers_reference_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculate_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fieldnames_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/currentchecks_test.cpp)
