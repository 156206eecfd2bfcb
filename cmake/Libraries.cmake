# Every library comes from a Debian 12 package; tools/packages.txt lists them. For the browser they are built
# from Debian's sources by tools/web/libraries.sh, and the header-only ones are used as the packages install
# them.

if(EMSCRIPTEN)
    include("${CMAKE_CURRENT_LIST_DIR}/WebLibraries.cmake")
    return()
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET libpng libjpeg libmpg123)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
find_package(box2d REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
