# The names of the main window's controls and captions.
karteno_gtest(app_control_names_tests ${CMAKE_CURRENT_LIST_DIR}/controlnames_test.cpp)
target_link_libraries(app_control_names_tests PRIVATE karteno_widgets)
karteno_qttest(app_window_tests ${CMAKE_CURRENT_LIST_DIR}/mainwindow_test.cpp)
karteno_qttest(app_window_layout_tests ${CMAKE_CURRENT_LIST_DIR}/mainwindowlayout_test.cpp)
karteno_qttest(app_tool_window_tests ${CMAKE_CURRENT_LIST_DIR}/toolwindows_test.cpp)
karteno_qttest(app_train_window_tests ${CMAKE_CURRENT_LIST_DIR}/trainwindow_test.cpp)
karteno_qttest(app_help_window_tests ${CMAKE_CURRENT_LIST_DIR}/helpwindow_test.cpp)
karteno_qttest(app_result_marks_tests ${CMAKE_CURRENT_LIST_DIR}/resultmarks_test.cpp)
karteno_qttest(app_startupopen_tests ${CMAKE_CURRENT_LIST_DIR}/startupopen_test.cpp)
target_compile_definitions(app_startupopen_tests PRIVATE KARTENO_PROGRAM="${KARTENO_TEST_ROOT}$<TARGET_FILE:karteno>")
add_dependencies(app_startupopen_tests karteno)
target_compile_definitions(app_tool_window_tests PRIVATE KARTENO_SOURCE_DIR="${KARTENO_TEST_ROOT}${PROJECT_SOURCE_DIR}")

# The program itself, started as a shell starts it.
karteno_gtest(app_program_tests ${CMAKE_CURRENT_LIST_DIR}/program_test.cpp)
target_compile_definitions(app_program_tests PRIVATE KARTENO_PROGRAM="${KARTENO_TEST_ROOT}$<TARGET_FILE:karteno>")
add_dependencies(app_program_tests karteno)

# Not a test: the window as the program starts it, and with "expanded" after
# a worked example, for the screenshots (docs/development.md).
add_executable(app_screenshot ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp)
target_link_libraries(app_screenshot PRIVATE karteno_widgets Qt6::Test)

# Every text of the four windows fits its control, in the design font and in
# the font the windows fall back to without Tahoma.
add_executable(app_textfit_tests ${CMAKE_CURRENT_LIST_DIR}/textfit_test.cpp)
target_link_libraries(app_textfit_tests PRIVATE karteno_widgets Qt6::Test)
target_compile_definitions(app_textfit_tests PRIVATE KARTENO_DELIVERED_DATA="${KARTENO_TEST_ROOT}${PROJECT_SOURCE_DIR}/data"
  KARTENO_SOURCE_DIR="${KARTENO_TEST_ROOT}${PROJECT_SOURCE_DIR}")
add_test(NAME app_textfit_tests COMMAND app_textfit_tests)
add_test(NAME app_textfit_tests_fallback_font COMMAND app_textfit_tests --fallback-font)
karteno_test_settings(settings app_textfit_tests)
set_tests_properties(app_textfit_tests app_textfit_tests_fallback_font PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${settings}")

# The program's start-up with the hidden windows after the first paint.
karteno_qttest(app_programstart_tests ${CMAKE_CURRENT_LIST_DIR}/programstart_test.cpp)
target_compile_definitions(app_programstart_tests PRIVATE KARTENO_DELIVERED_DATA="${KARTENO_TEST_ROOT}${PROJECT_SOURCE_DIR}/data")

# The help page's pictures that the build made, and made again by the test.
if(TARGET karteno-help-pictures)
  karteno_qttest(app_help_pictures_tests ${CMAKE_CURRENT_LIST_DIR}/helppictures_test.cpp)
  list(JOIN KARTENO_HELP_PICTURES "," help_pictures)
  target_compile_definitions(app_help_pictures_tests PRIVATE
    KARTENO_HELP_PICTURES_PROGRAM="$<TARGET_FILE:karteno-help-pictures>"
    KARTENO_HELP_PICTURES_DIR="${KARTENO_HELP_PICTURES_DIR}"
    KARTENO_HELP_PICTURES="${help_pictures}"
    KARTENO_PROGRAM_DIR="$<TARGET_FILE_DIR:karteno>"
    KARTENO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(app_help_pictures_tests karteno)
endif()
