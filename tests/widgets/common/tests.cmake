# The pick lists measure the start of each entry only.
karteno_qttest(common_textroom_tests ${CMAKE_CURRENT_LIST_DIR}/textroom_test.cpp)
