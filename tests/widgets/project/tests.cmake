karteno_qttest(project_window_tests ${CMAKE_CURRENT_LIST_DIR}/filecommands_test.cpp)
karteno_qttest(project_save_dialog_tests ${CMAKE_CURRENT_LIST_DIR}/savedialog_test.cpp)
