karteno_gtest(session_tests ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp)
