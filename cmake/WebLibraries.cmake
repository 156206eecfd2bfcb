# The browser's libraries, under the names that the desktop's have, so that the layers link alike.
#
# DAYBOOK_WEB_LIBRARIES is the prefix that tools/web/libraries.sh prints. The header-only libraries, and fmt
# used as one, come from the Debian packages installed for the desktop build: only their folders are put on the
# path, never the system's whole include directory.

set(DAYBOOK_WEB_LIBRARIES "" CACHE PATH "Where tools/web/libraries.sh installed the browser's libraries")
if(NOT IS_DIRECTORY "${DAYBOOK_WEB_LIBRARIES}/lib")
    message(FATAL_ERROR "Set DAYBOOK_WEB_LIBRARIES to the folder that tools/web/libraries.sh prints")
endif()
set(prefix "${DAYBOOK_WEB_LIBRARIES}")

set(headers "${PROJECT_BINARY_DIR}/headeronly")
foreach(folder nlohmann CLI fmt)
    if(NOT IS_DIRECTORY "/usr/include/${folder}")
        message(FATAL_ERROR "/usr/include/${folder} is missing: install the packages of tools/packages.txt")
    endif()
    file(MAKE_DIRECTORY "${headers}")
    file(CREATE_LINK "/usr/include/${folder}" "${headers}/${folder}" SYMBOLIC)
endforeach()

# daybook_web_library(<target> INCLUDES <folders...> LIBRARIES <files...>)
function(daybook_web_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES;LIBRARIES")
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    foreach(library IN LISTS arg_LIBRARIES)
        if(NOT EXISTS "${prefix}/lib/${library}")
            message(FATAL_ERROR "${prefix}/lib/${library} is missing: run tools/web/libraries.sh")
        endif()
        target_link_libraries(${target} INTERFACE "${prefix}/lib/${library}")
    endforeach()
    list(TRANSFORM arg_INCLUDES PREPEND "${prefix}/include")
    target_include_directories(${target} SYSTEM INTERFACE ${arg_INCLUDES})
endfunction()

daybook_web_library(PkgConfig::SDL INCLUDES "" /SDL2 /freetype2
    LIBRARIES libSDL2_ttf.a libfreetype.a libSDL2.a)
# Not emcc's own SDL, which it would add otherwise.
target_link_options(PkgConfig::SDL INTERFACE -sUSE_SDL=0 -sUSE_SDL_TTF=0)
daybook_web_library(PkgConfig::CODECS INCLUDES "" /libpng16
    LIBRARIES libpng16.a libjpeg.a libmpg123.a libz.a)
daybook_web_library(box2d::box2d INCLUDES "" LIBRARIES libbox2d.a)
# WebGL 2 is OpenGL ES 3.0, and the browser's runtime supplies it.
add_library(PkgConfig::GLES INTERFACE IMPORTED GLOBAL)
# The renderer needs no extension, and enabling each that the browser has takes long in some.
target_link_options(PkgConfig::GLES INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0)

add_library(fmt::fmt INTERFACE IMPORTED GLOBAL)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${headers}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
foreach(target nlohmann_json::nlohmann_json CLI11::CLI11)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} SYSTEM INTERFACE "${headers}")
endforeach()
# One thread: the engine does on it whatever it would otherwise hand to another.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
