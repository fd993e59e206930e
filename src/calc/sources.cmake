list(APPEND KARTENO_CORE_SOURCES
  calc/failure.cpp
  calc/numbers.cpp
  calc/mainstate.cpp
  calc/calculate.cpp
  calc/checkratios.cpp
  calc/sectionselection.cpp
  calc/filletradii.cpp
  calc/currentchecks.cpp
  calc/comparisontable.cpp
  calc/windowsize.cpp)

# The fillet radii by series are one text file, read both by the program and
# by tools/make_reference_files.py; the engine carries it as a string.
set(KARTENO_FILLET_RADII_FILE ${CMAKE_CURRENT_LIST_DIR}/filletradii.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KARTENO_FILLET_RADII_FILE})
file(READ ${KARTENO_FILLET_RADII_FILE} KARTENO_FILLET_RADII_TEXT)
configure_file(${CMAKE_CURRENT_LIST_DIR}/filletradiitext.cpp.in
  ${CMAKE_CURRENT_BINARY_DIR}/calc/filletradiitext.cpp @ONLY)
list(APPEND KARTENO_CORE_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/calc/filletradiitext.cpp)
