# How everything is compiled. Targets opt in to the sanitizers by linking `daybook_checked`.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
if(EMSCRIPTEN)
    # A phone fetches and compiles the whole program on each cold start: small code comes in and starts sooner.
    # For size, the compiler's driver inlines nothing but what is forced; small functions still are, or each
    # byte of a new vector costs three calls.
    set(CMAKE_CXX_FLAGS_RELEASE "-Os -finline-functions -DNDEBUG")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout of the project share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

if(EMSCRIPTEN)
    # The engine reports failures by throwing: the browser's own exceptions are the quick kind.
    add_compile_options(-fwasm-exceptions)
    add_link_options(-fwasm-exceptions)
else()
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

# Option records are filled with designated initialisers that name only what differs from the defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

add_library(daybook_checked INTERFACE)
if(DAYBOOK_STRICT)
    add_compile_options(-Werror)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(daybook_checked INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(daybook_checked INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(daybook_checked INTERFACE ${sanitizers})
endif()

# The fuzz targets of tools/fuzz.sh: everything is compiled for libFuzzer's coverage, under ASan and UBSan.
if(DAYBOOK_FUZZ)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -fno-omit-frame-pointer -gline-tables-only)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
