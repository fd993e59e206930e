karteno_gtest(project_tests
  ${CMAKE_CURRENT_LIST_DIR}/projectfile_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/projectfile_posix_test.cpp)
karteno_gtest(project_recentfiles_tests ${CMAKE_CURRENT_LIST_DIR}/recentfiles_test.cpp)
karteno_gtest(project_session_tests ${CMAKE_CURRENT_LIST_DIR}/projectsession_test.cpp)
