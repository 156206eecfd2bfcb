#!/usr/bin/env bash
# Builds the C and C++ libraries of the browser edition for WebAssembly from Debian's own source packages,
# into one prefix in the user's cache, and prints that prefix: it is all that goes to standard output.
#
#   tools/web/libraries.sh                    builds what is missing or out of date
#   tools/web/libraries.sh --rebuild          builds every library again
#   tools/web/libraries.sh --rebuild sdl2 …   builds the named ones again (and what is built against them)
#
# A library is built again when the archive offers another version of its source, when its recipe below
# changes, or when a library that it is built against was built again. Otherwise it is left as it is.
set -euo pipefail

here=$(dirname "$(readlink -f "$0")")
# shellcheck source=tools/setup.sh
source "$here/../setup.sh"

# Standard output carries the prefix alone; everything else is a log.
exec 3>&1 1>&2

cache=${XDG_CACHE_HOME:-$HOME/.cache}/daybook-web
prefix=$cache/prefix
state=$cache/state
jobs=4
optimise="-O2 -DNDEBUG"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# emcc runs under `python3`; the system's own starts at once, where one behind a version manager's shim
# makes each of the configure checks' many compiler runs take three times as long.
[[ -x /usr/bin/python3 ]] && export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig:$prefix/share/pkgconfig

# The libraries in the order they are built, the Debian source package of each, and what each is built against.
libraries=(zlib libpng libjpeg freetype sdl2 sdl2-ttf mpg123 box2d fmt nlohmann-json)
declare -A package=(
    [zlib]=zlib [libpng]=libpng1.6 [libjpeg]=libjpeg-turbo [freetype]=freetype [sdl2]=libsdl2
    [sdl2-ttf]=libsdl2-ttf [mpg123]=mpg123 [box2d]=box2d [fmt]=fmtlib [nlohmann-json]=nlohmann-json3
)
declare -A needs=([libpng]=zlib [freetype]=zlib [sdl2-ttf]="sdl2 freetype")

log() { printf '%s\n' "$*"; }
fail() {
    log "libraries.sh: $*"
    exit 1
}
as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

# The recipes. Each configures, builds and installs one library from $source into the staging folder $stage,
# as a static library only, optimised, without threads.

# The checks that run a test program run it in node, whose own fetch() cannot read the program's .wasm file.
cmake_library() {
    emcmake cmake -S "$source${subdir:-}" -B "$build" -G Ninja --log-level=WARNING \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="$optimise" -DCMAKE_CXX_FLAGS_RELEASE="$optimise" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@"
    cmake --build "$build" -j"$jobs"
    DESTDIR=$stage cmake --install "$build"
}

with_zlib=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")

build_zlib() {
    # zlib's own configure makes the static library alone (its CMake build always adds a shared one).
    (cd "$build" && CFLAGS="$optimise" emconfigure "$source/configure" --static --prefix="$prefix")
    emmake make -C "$build" -j"$jobs" libz.a
    emmake make -C "$build" install DESTDIR="$stage"
}

build_libpng() {
    cmake_library -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF "${with_zlib[@]}"
}

build_libjpeg() {
    # Its build raises the -O2 of the Release flags to -O3: the general flags keep it at -O2. It also declares
    # its library folder a PATH, which would make an untyped "lib" relative to the current folder.
    cmake_library -DCMAKE_C_FLAGS=-O2 -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG -DCMAKE_INSTALL_LIBDIR:PATH=lib \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF
}

build_freetype() {
    cmake_library -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
        -DFT_REQUIRE_ZLIB=ON "${with_zlib[@]}"
}

build_sdl2() {
    # Video through WebGL, audio and events through the browser; the threads stay off, as the page has none.
    cmake_library -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_THREADS=OFF \
        -DSDL_PTHREADS=OFF
}

build_sdl2_ttf() {
    cmake_library -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
    # Its build writes a package file only for a shared library; this is the one for the static library.
    mkdir -p "$stage$prefix/lib/pkgconfig"
    cat >"$stage$prefix/lib/pkgconfig/SDL2_ttf.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SDL2_ttf
Description: ttf library for Simple DirectMedia Layer with FreeType 2 support
Version: ${fetched%%[+~-]*}
Requires: sdl2
Requires.private: freetype2
Libs: -L\${libdir} -lSDL2_ttf
Cflags: -I\${includedir}/SDL2
EOF
}

build_mpg123() {
    # The decoder library alone; on WebAssembly its build picks the portable generic decoder. Its build uses
    # check_type_size() without loading it, which only works where something else happened to.
    printf 'include(CheckTypeSize)\n' >"$build/checks.cmake"
    subdir=/ports/cmake cmake_library -DBUILD_PROGRAMS=OFF -DBUILD_LIBOUT123=OFF -DNETWORK=OFF \
        -DCMAKE_PROJECT_INCLUDE="$build/checks.cmake"
}

build_box2d() {
    cmake_library -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_fmt() {
    cmake_library -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON
}

build_nlohmann_json() {
    # Headers alone, with the package files that find them.
    cmake_library -DJSON_BuildTests=OFF -DJSON_Install=ON
}

# recipe NAME: a digest of all that goes into building NAME, so that a change to any of it builds it again.
recipe() {
    local name=$1 dep
    {
        declare -f "build_${name//-/_}" cmake_library
        declare -p with_zlib optimise
        printf 'emcc %s\n' "$compiler"
        for dep in ${needs[$name]:-}; do cat "$state/$dep.stamp"; done
    } | sha256sum | cut -d' ' -f1
}

# The source.

source_entry_present() {
    grep -qsE '^\s*deb-src\s.*\bbookworm\b' /etc/apt/sources.list /etc/apt/sources.list.d/*.list ||
        awk -v RS= '/(^|\n)Types:[^\n]*deb-src/ && /(^|\n)Suites:[^\n]*bookworm/ {found = 1} END {exit !found}' \
            /dev/null /etc/apt/sources.list.d/*.sources
}

# Adds deb-src entries beside the deb ones that the machine has, and says whether it had to.
add_source_entry() {
    local entries
    source_entry_present && return 1
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        entries=$(sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources)
    elif grep -qsE '^\s*deb\s.*\bbookworm\b' /etc/apt/sources.list; then
        entries=$(sed -nE 's/^\s*deb(\s.*\bbookworm\b.*)/deb-src\1/p' /etc/apt/sources.list)
    else
        fail "This machine has no Debian 12 archive to take the sources from: add deb-src entries for bookworm."
    fi
    local file=/etc/apt/sources.list.d/daybook-source.sources
    [[ $entries == *Types:* ]] || file=/etc/apt/sources.list.d/daybook-source.list
    log "Adding the source packages' entries: $file"
    printf '%s\n' "$entries" | as_root tee "$file" >/dev/null
}

# Reads the versions of each source package that the archive offers, newest first, into `versions`.
declare -A versions
read_versions() {
    local name pkg version
    declare -A offered=()
    while read -r pkg version; do
        offered[$pkg]+="$version"$'\n'
    done < <(apt-cache showsrc --only-source "${package[@]}" 2>/dev/null |
        awk '/^Package:/ {pkg = $2} /^Version:/ {print pkg, $2}')
    for name in "${libraries[@]}"; do
        versions[$name]=$(printf '%s' "${offered[${package[$name]}]:-}" | sort -u | sort -rV | tr '\n' ' ')
    done
}

apt_get() {
    local sandbox=()
    ((EUID == 0)) && sandbox=(-o APT::Sandbox::User=root)
    apt-get -qq "${sandbox[@]}" "$@"
}

# fetch NAME VERSION...: unpacks into $source the first of those versions of NAME's source that can be
# downloaded, and sets `fetched` to it. The archive's index may list a version whose files a mirror does not serve yet: then the
# next one is taken. apt-get checks every file it downloads against the signed index, so dpkg-source's own
# checks are left out, and with them a missing upstream signature does not stop the unpacking.
fetch() {
    local name=$1 pkg=${package[$1]} version dsc part missing
    local download=$cache/download/$name said=$cache/download/$name.log
    shift
    mkdir -p "$cache/download" && : >"$said"
    for version in "$@"; do
        rm -rf "$download" && mkdir -p "$download"
        (cd "$download" && apt_get source --download-only "$pkg=$version") >>"$said" 2>&1 || true
        dsc=$download/${pkg}_${version#*:}.dsc
        [[ -f $dsc ]] || continue
        missing=0
        while read -r part; do
            [[ $part == *.asc || -f $download/$part ]] || missing=1
        done < <(awk '/^Checksums-Sha256:/ {in_list = 1; next} /^[^ ]/ {in_list = 0} in_list {print $3}' "$dsc")
        ((missing)) && continue
        rm -rf "$source"
        dpkg-source --no-check -x "$dsc" "$source" >/dev/null
        rm -rf "$download" "$said"
        fetched=$version
        return 0
    done
    return 1
}

# install_staged NAME: replaces what NAME had installed into the prefix with what is in its staging folder.
install_staged() {
    local name=$1 files=$state/$1.files staged=$stage$prefix
    if [[ -f $files ]]; then
        (cd "$prefix" && xargs -d '\n' rm -f <"$files")
    fi
    # Only the libraries, their headers and their package files: no programs, manuals or documents.
    rm -rf "${staged:?}/bin" "$staged/share/man" "$staged/share/doc" "$staged/share/aclocal"
    (cd "$staged" && find . ! -type d) >"$files"
    cp -a "$staged/." "$prefix/"
}

main() {
    local rebuild_all=0 name
    declare -A rebuild=()
    if [[ ${1:-} == --rebuild ]]; then
        shift
        (($#)) || rebuild_all=1
        for name in "$@"; do
            [[ -v package[$name] ]] || fail "no library is called $name (they are: ${libraries[*]})"
            rebuild[$name]=1
        done
    elif (($#)); then
        fail "usage: tools/web/libraries.sh [--rebuild [LIBRARY...]]"
    fi

    if add_source_entry; then
        as_root apt-get update -qq
    fi
    install_packages "$here/../packages-web.txt"

    mkdir -p "$cache/source" "$prefix" "$state"
    exec 9>"$cache/lock"
    flock 9

    compiler=$(emcc -dumpversion)
    read_versions
    if [[ -z ${versions[zlib]} ]]; then
        # The entries are there but their lists were never fetched.
        as_root apt-get update -qq
        read_versions
    fi

    local offered digest stamp source build stage fetched started other
    for name in "${libraries[@]}"; do
        [[ -n ${versions[$name]} ]] || fail "the archive offers no source package ${package[$name]}"
        offered=${versions[$name]%% *}
        digest=$(recipe "$name")
        stamp="$name offered $offered recipe $digest"
        source=$cache/source/$name build=$cache/build/$name stage=$cache/stage/$name
        fetched=
        if ((!rebuild_all)) && [[ ! -v rebuild[$name] ]] &&
            [[ -f $state/$name.stamp && $(head -n 1 "$state/$name.stamp") == "$stamp" ]]; then
            # Built from an older version, as the newest could not be had: once a day, it is looked for again.
            [[ $(sed -n 2p "$state/$name.stamp") == "built $offered" ]] && continue
            [[ -n $(find "$state/$name.stamp" -mmin -1440) ]] && continue
            touch "$state/$name.stamp"
            log "Looking for ${package[$name]} $offered again"
            fetch "$name" "$offered" || continue
        fi
        # What is built against this library is built again with it.
        for other in "${libraries[@]}"; do
            [[ " ${needs[$other]:-} " == *" $name "* ]] && rebuild[$other]=1
        done

        started=$SECONDS
        if [[ -z $fetched ]]; then
            log "Fetching ${package[$name]} $offered"
            # shellcheck disable=SC2086 # the versions are words
            fetch "$name" ${versions[$name]} || {
                cat "$cache/download/$name.log"
                fail "no version of the source package ${package[$name]} could be downloaded" \
                    "(offered: ${versions[$name]})"
            }
        fi
        log "Building $name $fetched"
        rm -rf "$build" "$stage" && mkdir -p "$build" "$stage"
        # (In the background, so that a failing step stops the recipe: errexit holds there.)
        (build_"${name//-/_}") >"$cache/$name.log" 2>&1 &
        if ! wait $!; then
            tail -n 40 "$cache/$name.log"
            fail "building $name failed; its log is $cache/$name.log"
        fi
        install_staged "$name"
        rm -rf "$build" "$stage"
        printf '%s\nbuilt %s\n' "$stamp" "$fetched" >"$state/$name.stamp"
        log "Built $name $fetched in $((SECONDS - started)) s"
    done

    printf '%s\n' "$prefix" >&3
}

main "$@"
