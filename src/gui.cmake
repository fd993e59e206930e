# karteno_paint: the input diagram and the report pages, on Qt6::Gui.
add_library(karteno_paint STATIC ${KARTENO_PAINT_SOURCES})
target_link_libraries(karteno_paint PUBLIC karteno_core Qt6::Gui)

# karteno_widgets: the four windows and the dialogs, on Qt6::Widgets.
add_library(karteno_widgets STATIC ${KARTENO_WIDGETS_SOURCES})
target_link_libraries(karteno_widgets PUBLIC karteno_paint Qt6::Widgets Qt6::PrintSupport)

add_executable(karteno app/main.cpp)
target_link_libraries(karteno PRIVATE karteno_widgets)

# The program finds data/ and help/ under its start directory: put copies
# beside the built program so that it can be started from the build folder.
add_custom_command(TARGET karteno POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data $<TARGET_FILE_DIR:karteno>/data
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/help $<TARGET_FILE_DIR:karteno>/help)

# The application icon at the sizes of the hicolor theme.
set(KARTENO_ICON_FILES)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND KARTENO_ICON_FILES ${PROJECT_SOURCE_DIR}/dist/icons/hicolor/${size}x${size}/apps/jp.karteno.Karteno.png)
endforeach()
qt_add_resources(karteno_widgets karteno_icons
  PREFIX /icons
  BASE ${PROJECT_SOURCE_DIR}/dist/icons/hicolor
  FILES ${KARTENO_ICON_FILES})
