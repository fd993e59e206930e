# The sheet on a machine whose only font is the Japanese one: fontconfig is
# given a configuration that names only the folder of fonts-ipafont-gothic.
set(japanese_font_only ${CMAKE_CURRENT_BINARY_DIR}/japanese-font-only.conf)
file(WRITE ${japanese_font_only}
  "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
  "  <dir>/usr/share/fonts/opentype/ipafont-gothic</dir>\n"
  "  <cachedir>${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache</cachedir>\n</fontconfig>\n")
add_executable(report_sheet_edge_tests ${CMAKE_CURRENT_LIST_DIR}/sheetedge_test.cpp)
target_link_libraries(report_sheet_edge_tests PRIVATE karteno_paint Qt6::Test)
target_include_directories(report_sheet_edge_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
add_test(NAME report_sheet_edge_tests COMMAND report_sheet_edge_tests)
set_tests_properties(report_sheet_edge_tests PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${japanese_font_only}")
