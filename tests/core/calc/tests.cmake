karteno_gtest(calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/numbers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numbers_reference_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculate_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fieldnames_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/currentchecks_test.cpp)

# The moving loads of a train of wheels and the train of one or two cranes.
karteno_gtest(movingloads_tests
  ${CMAKE_CURRENT_LIST_DIR}/movingloads_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_test.cpp)
