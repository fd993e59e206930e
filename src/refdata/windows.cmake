list(APPEND KARTENO_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/referencewindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stringgrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hensyu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cjijyu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/syarin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/secondarywindows.cpp)
