karteno_gtest(report_tests
  ${CMAKE_CURRENT_LIST_DIR}/reportparameters_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plaintextreport_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportlayout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/currentpage_test.cpp)

if(KARTENO_BUILD_GUI)
  karteno_qttest(report_output_tests
    ${CMAKE_CURRENT_LIST_DIR}/reportoutput_test.cpp)

  # The sheet on a machine whose only font is the Japanese one: fontconfig is
  # given a configuration that names only the folder of fonts-ipafont-gothic.
  set(japanese_font_only ${CMAKE_CURRENT_BINARY_DIR}/japanese-font-only.conf)
  file(WRITE ${japanese_font_only}
    "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
    "  <dir>/usr/share/fonts/opentype/ipafont-gothic</dir>\n"
    "  <cachedir>${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache</cachedir>\n</fontconfig>\n")
  add_executable(report_sheet_edge_tests ${CMAKE_CURRENT_LIST_DIR}/sheetedge_test.cpp)
  target_link_libraries(report_sheet_edge_tests PRIVATE karteno_paint Qt6::Test)
  add_test(NAME report_sheet_edge_tests COMMAND report_sheet_edge_tests)
  set_tests_properties(report_sheet_edge_tests PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${japanese_font_only}")
endif()

karteno_gtest(report_cli_tests
  ${CMAKE_CURRENT_LIST_DIR}/reportcli_test.cpp)
target_compile_definitions(report_cli_tests PRIVATE KARTENO_CLI="$<TARGET_FILE:karteno-cli>")
add_dependencies(report_cli_tests karteno-cli)
if(TARGET karteno_paint)
  target_compile_definitions(report_cli_tests PRIVATE KARTENO_CLI_PDF)
endif()
