karteno_gtest(app_windowsize_tests ${CMAKE_CURRENT_LIST_DIR}/windowsize_test.cpp)

if(KARTENO_BUILD_GUI)
  karteno_qttest(app_diagram_tests ${CMAKE_CURRENT_LIST_DIR}/inputdiagram_test.cpp)
  karteno_qttest(app_window_tests ${CMAKE_CURRENT_LIST_DIR}/tform1_test.cpp)
endif()

# Not a test: the window as the program starts it, and with "expanded" after
# a worked example, for the screenshots of README.md.
if(KARTENO_BUILD_GUI)
  add_executable(app_screenshot ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp)
  target_link_libraries(app_screenshot PRIVATE karteno_widgets Qt6::Test)
endif()
