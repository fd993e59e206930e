# karteno_core: the engine and its files, on Qt6::Core only.
add_library(karteno_core STATIC ${KARTENO_CORE_SOURCES})
target_include_directories(karteno_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(karteno_core PUBLIC Qt6::Core)
target_compile_definitions(karteno_core PUBLIC
  KARTENO_VERSION="${PROJECT_VERSION}")
