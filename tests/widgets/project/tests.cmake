karteno_qttest(project_window_tests ${CMAKE_CURRENT_LIST_DIR}/filecommands_test.cpp)
