# The include check of tools/ on a copy of src/ with includes planted against it.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME check_includes_tests
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_includes_test.py)
endif()

# The list of the tests that exist on Linux alone, against the test programs
# (run here, so not in the cross build), and the comparison of the Linux and
# Windows command-line records on it.
if(Python3_Interpreter_FOUND AND NOT WIN32)
  get_property(posix_test_targets GLOBAL PROPERTY KARTENO_POSIX_TEST_TARGETS)
  list(REMOVE_DUPLICATES posix_test_targets)
  set(posix_test_programs)
  foreach(target IN LISTS posix_test_targets)
    list(APPEND posix_test_programs $<TARGET_FILE:${target}>)
  endforeach()
  add_test(NAME posix_only_tests_tests
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/posix_only_tests_test.py ${KARTENO_POSIX_ONLY_TESTS}
            ${posix_test_programs})
endif()
