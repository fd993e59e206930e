if(KARTENO_BUILD_GUI)
  karteno_qttest(app_diagram_tests ${CMAKE_CURRENT_LIST_DIR}/inputdiagram_test.cpp)
  karteno_qttest(app_window_tests ${CMAKE_CURRENT_LIST_DIR}/tform1_test.cpp)
endif()
