#!/usr/bin/env bash
# Builds tools/web/probe.cpp for the browser against the libraries of tools/web/libraries.sh, the way a
# project's own build would link them, and runs it in node (all but the window, which needs a page).
#   tools/web/probe.sh [OUTPUT_DIR]     (by default build/web-probe)
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
root=$(dirname "$(dirname "$here")")
out=$(realpath -m "${1:-$root/build/web-probe}")
font=/usr/share/fonts/truetype/andika/Andika-Regular.ttf

prefix=$("$here/libraries.sh")
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Only the prefix's package files, never the machine's own.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig
modules=(sdl2 SDL2_ttf libpng libjpeg libmpg123 fmt nlohmann_json)
read -ra cflags < <(pkg-config --cflags "${modules[@]}")
read -ra libs < <(pkg-config --static --libs "${modules[@]}")
[[ -f $font ]] || font=$(fc-match -f '%{file}' sans)

mkdir -p "$out"
set -x
em++ -std=c++20 -O2 "${cflags[@]}" "$here/probe.cpp" -o "$out/probe.js" \
    "${libs[@]}" "$prefix/lib/libbox2d.a" \
    -sUSE_SDL=0 -sUSE_SDL_TTF=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 \
    --embed-file "$font@/font.ttf"
# node's own fetch() cannot read the .wasm file beside the script; its file reader can.
node --no-experimental-fetch "$out/probe.js"
