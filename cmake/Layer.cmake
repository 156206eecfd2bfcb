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
    # Each platform has parts of its own in the engine, and the build picks one: the desktop's or the browser's.
    if(EMSCRIPTEN)
        list(FILTER sources EXCLUDE REGEX "/system/desktop/")
    else()
        list(FILTER sources EXCLUDE REGEX "/system/web/")
    endif()
    add_library(${folder} STATIC ${sources})
    target_include_directories(${folder} PUBLIC "${root}")
    target_link_libraries(${folder} PUBLIC daybook_checked ${ARGN})
    if(NOT folder STREQUAL "engine")
        target_include_directories(${folder} PRIVATE "${forbidden}")
    endif()
endfunction()

# The libraries that only the engine may use lie on the compiler's own path. For the layers above it, headers
# of the same names come first and refuse.
set(forbidden "${PROJECT_BINARY_DIR}/include/forbidden")
foreach(header SDL2/SDL.h SDL2/SDL_ttf.h GLES3/gl3.h box2d/box2d.h curl/curl.h
               png.h jpeglib.h mpg123.h)
    file(CONFIGURE OUTPUT "${forbidden}/${header}" CONTENT "#error Only the engine may include @header@\n" @ONLY)
endforeach()
