karteno_gtest(session_tests ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session_posix_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/withoutsection_test.cpp)
karteno_gtest(app_windowsize_tests ${CMAKE_CURRENT_LIST_DIR}/windowsize_test.cpp)
karteno_gtest(app_startfolder_tests ${CMAKE_CURRENT_LIST_DIR}/startfolder_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startfolder_posix_test.cpp ${CMAKE_CURRENT_LIST_DIR}/startfolder_windows_test.cpp)
karteno_gtest(app_programarguments_tests ${CMAKE_CURRENT_LIST_DIR}/programarguments_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/argumentnames_posix_test.cpp)

# Section selection over the delivered girder list, read where it stands in
# the source tree.
karteno_gtest(section_selection_tests
  ${CMAKE_CURRENT_LIST_DIR}/sectionselection_test.cpp)
target_compile_definitions(section_selection_tests PRIVATE KARTENO_SOURCE_DIR="${KARTENO_TEST_ROOT}${PROJECT_SOURCE_DIR}")
karteno_gtest(app_helppage_tests ${CMAKE_CURRENT_LIST_DIR}/helppage_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/helppage_posix_test.cpp)
