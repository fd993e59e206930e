karteno_gtest(calc_tests
  ${CMAKE_CURRENT_LIST_DIR}/numbers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numbers_reference_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculate_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fieldnames_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/currentchecks_test.cpp)

# Section selection over the delivered girder list, read where it stands in
# the source tree.
karteno_gtest(section_selection_tests
  ${CMAKE_CURRENT_LIST_DIR}/sectionselection_test.cpp)
target_compile_definitions(section_selection_tests PRIVATE KARTENO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
