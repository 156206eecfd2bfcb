# The baker is run from outside.
target_compile_definitions(${program} PRIVATE
    BAKER="$<TARGET_FILE:daybook-bake>" BAKED_DATA="${PROJECT_BINARY_DIR}/data")

# Every sound that is shipped is decoded: hence the optimiser.
pkg_check_modules(DECODERS REQUIRED IMPORTED_TARGET SDL2_image libmpg123)
target_link_libraries(${program} PRIVATE PkgConfig::DECODERS)
set_source_files_properties("${CMAKE_CURRENT_LIST_DIR}/sounds_test.cpp" PROPERTIES COMPILE_OPTIONS -O1)
