karteno_qttest(app_diagram_tests ${CMAKE_CURRENT_LIST_DIR}/inputdiagram_test.cpp)
