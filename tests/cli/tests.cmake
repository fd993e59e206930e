# karteno-cli run as a process.
karteno_gtest(cli_tests
  ${CMAKE_CURRENT_LIST_DIR}/cli_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/traincli_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cli_posix_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cli_windows_test.cpp)
target_compile_definitions(cli_tests PRIVATE KARTENO_CLI="${KARTENO_TEST_ROOT}$<TARGET_FILE:karteno-cli>"
  KARTENO_SOURCE_DIR="${KARTENO_TEST_ROOT}${PROJECT_SOURCE_DIR}")
add_dependencies(cli_tests karteno-cli)

karteno_gtest(report_cli_tests
  ${CMAKE_CURRENT_LIST_DIR}/reportcli_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportcli_posix_test.cpp)
target_compile_definitions(report_cli_tests PRIVATE KARTENO_CLI="${KARTENO_TEST_ROOT}$<TARGET_FILE:karteno-cli>")
add_dependencies(report_cli_tests karteno-cli)
if(TARGET karteno_paint)
  target_compile_definitions(report_cli_tests PRIVATE KARTENO_CLI_PDF)
endif()

# karteno-cli loads Qt Core only: its NEEDED entries (on Windows its DLL
# imports) name Qt's core library and no library of Qt's painting or window
# layers. Its PDF program is the other side of the same check: it needs Qt
# Gui, so the pattern does match.
if(WIN32)
  if(NOT CMAKE_OBJDUMP)
    find_program(CMAKE_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
  endif()
  set(library_list ${CMAKE_OBJDUMP} -p)
  set(needs_qt_core "DLL Name: Qt6Core\\.dll")
  set(qt_above_core "DLL Name: Qt6(Gui|Widgets|PrintSupport|OpenGL)")
else()
  if(NOT CMAKE_READELF)
    find_program(CMAKE_READELF readelf REQUIRED)
  endif()
  set(library_list ${CMAKE_READELF} -d)
  set(needs_qt_core "\\(NEEDED\\)[^\n]*libQt6Core")
  set(qt_above_core "\\(NEEDED\\)[^\n]*libQt6(Gui|Widgets|PrintSupport|OpenGL|XcbQpa)")
endif()
add_test(NAME cli_needs_qt_core_only COMMAND ${library_list} $<TARGET_FILE:karteno-cli>)
set_tests_properties(cli_needs_qt_core_only PROPERTIES
  PASS_REGULAR_EXPRESSION "${needs_qt_core}"
  FAIL_REGULAR_EXPRESSION "${qt_above_core}")
if(TARGET karteno-cli-pdf)
  add_test(NAME cli_pdf_program_needs_qt_gui COMMAND ${library_list} $<TARGET_FILE:karteno-cli-pdf>)
  set_tests_properties(cli_pdf_program_needs_qt_gui PROPERTIES PASS_REGULAR_EXPRESSION "${qt_above_core}")
endif()

# report --pdf from an installed tree (cmake --install into a fresh prefix);
# the Windows folder is tried by scripts/check-windows through its installer.
if(TARGET karteno-cli-pdf AND NOT WIN32)
  add_test(NAME cli_installed_report_pdf
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/installed-pdf
            -DCASE_DIR=${PROJECT_SOURCE_DIR}/tests/data/cli -P ${CMAKE_CURRENT_LIST_DIR}/installedpdf.cmake)
endif()

karteno_gtest(cli_batch_tests
  ${CMAKE_CURRENT_LIST_DIR}/batch_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/batch_posix_test.cpp)
target_compile_definitions(cli_batch_tests PRIVATE KARTENO_CLI="${KARTENO_TEST_ROOT}$<TARGET_FILE:karteno-cli>")
add_dependencies(cli_batch_tests karteno-cli)

# The options of every subcommand: one set of rules, one message form.
karteno_gtest(cli_option_tests
  ${CMAKE_CURRENT_LIST_DIR}/options_test.cpp)
target_compile_definitions(cli_option_tests PRIVATE KARTENO_CLI="${KARTENO_TEST_ROOT}$<TARGET_FILE:karteno-cli>")
add_dependencies(cli_option_tests karteno-cli)

# The columns of batch in docs/cli.md are those that batch --help prints.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME cli_batch_columns_documented
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/batchcolumns_test.py $<TARGET_FILE:karteno-cli>
            ${PROJECT_SOURCE_DIR}/docs/cli.md)
endif()
