karteno_gtest(session_tests ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/withoutsection_test.cpp)
karteno_gtest(app_windowsize_tests ${CMAKE_CURRENT_LIST_DIR}/windowsize_test.cpp)
karteno_gtest(app_startfolder_tests ${CMAKE_CURRENT_LIST_DIR}/startfolder_test.cpp)
karteno_gtest(app_programarguments_tests ${CMAKE_CURRENT_LIST_DIR}/programarguments_test.cpp)
karteno_gtest(app_sessionmarks_tests ${CMAKE_CURRENT_LIST_DIR}/sessionmarks_test.cpp)
