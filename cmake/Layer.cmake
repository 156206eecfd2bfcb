# daybook_layer(<folder> [layers it builds on...])
#
# Makes a library of every source under <folder>, included as "<folder>/...". Each layer is given an include
# root that holds only itself, so an include that points the wrong way does not compile.
function(daybook_layer folder)
    set(root "${PROJECT_BINARY_DIR}/include/${folder}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${folder} STATIC ${sources})
    target_include_directories(${folder} PUBLIC "${root}")
    target_link_libraries(${folder} PUBLIC daybook_checked ${ARGN})
endfunction()
