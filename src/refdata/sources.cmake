list(APPEND KARTENO_CORE_SOURCES
  refdata/safefile.cpp
  refdata/textfile.cpp
  refdata/fieldrule.cpp
  refdata/referencelists.cpp
  refdata/memberpick.cpp
  refdata/dataeditor.cpp)
