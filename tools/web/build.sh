#!/usr/bin/env bash
# Builds the web edition into build/web/: the desktop build first, for the content it bakes, then the
# browser's libraries, then the program and its site.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
# shellcheck source=tools/setup.sh
source "$root/tools/setup.sh"

install_packages "$root/tools/packages.txt" "$root/tools/packages-web.txt"
build_preset "$root" release
prefix=$("$root/tools/web/libraries.sh")
cd "$root"
cmake --preset web --log-level=WARNING -DDAYBOOK_WEB_LIBRARIES="$prefix" >/dev/null
cmake --build --preset web
