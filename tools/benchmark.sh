#!/usr/bin/env bash
# Measures the release build in a window of 1280 x 960, drawn in software, and says which targets it meets.
# Run it on an idle machine. Arguments go to daybook-bench: `tools/benchmark.sh --tours 1 bikerace`.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

{
    install_packages tools/packages.txt tools/packages-check.txt
    build_preset . benchmark
} >&2

# Sounds are decoded and mixed as ever, for a device that plays nothing.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x960x24" build/daybook-bench "$@"
