karteno_qttest(refwindows_tests ${CMAKE_CURRENT_LIST_DIR}/refwindows_test.cpp)
