#!/usr/bin/env bash
# Draws every screen and stage at 4:3 and at 16:9, and lays the pictures out on sheets in build/contactsheet/.
# contactsheet.sh [LANGUAGE]: the pictures are the snaps of the tests that play the app.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

language=${1:-en}
sheets=build/contactsheet
install_packages tools/packages.txt tools/packages-check.txt
build_preset . check
rm -rf "$sheets"

draw() {
    DAYBOOK_SIZE=$1 DAYBOOK_SHOTS=$sheets/$1 build/check/test_app_childhood --gtest_brief=1 \
        --gtest_filter="*Childhood*/$language:Sightseeing.*"
    local pictures
    mapfile -t pictures < <(printf '%s\n' "$sheets/$1"/*.png | sort --version-sort)
    # One sheet at a time, since the pictures of a whole childhood outgrow the image tools' memory.
    local sheet=0 first
    for ((first = 0; first < ${#pictures[@]}; first += 20)); do
        montage "${pictures[@]:first:20}" -tile 4x5 -geometry "33%x33%+3+3" -background '#4a3352' \
            "$(printf '%s/%s-%02d.jpg' "$sheets" "$1" "$sheet")"
        sheet=$((sheet + 1))
    done
}

draw 1280x960 &
narrow=$!
draw 1334x750
wait $narrow
ls "$sheets"/*.jpg
