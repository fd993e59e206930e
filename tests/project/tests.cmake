karteno_gtest(project_tests
  ${CMAKE_CURRENT_LIST_DIR}/projectfile_test.cpp)

if(KARTENO_BUILD_GUI)
  karteno_qttest(project_window_tests ${CMAKE_CURRENT_LIST_DIR}/filecommands_test.cpp)
endif()
