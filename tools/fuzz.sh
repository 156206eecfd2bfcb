#!/usr/bin/env bash
# Runs every fuzz target of tests/fuzz at once, each in one process at the lowest priority, for as long as it is
# told, starting from its corpus and with the words of its format:
#
#     tools/fuzz.sh 3600              # an hour each
#     tools/fuzz.sh 600 xml book      # ten minutes, two of them
#     tools/fuzz.sh --minimise book   # the smallest part of a corpus that reaches as far as the whole
#
# What they find is in build/fuzz/findings/TARGET/, their logs are in build/fuzz/logs/, and the inputs that
# they found new ways with are in build/fuzz/corpus/TARGET/. A finding, once mended, belongs in
# tests/fuzz/corpus/TARGET/ as found-WHAT, where ./check replays it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

usage() {
    sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
    exit "$1"
}

minimise=false
if [[ ${1-} == --minimise ]]; then
    minimise=true
    shift
elif [[ ${1-} =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
else
    usage 1
fi

targets=("$@")
if ((${#targets[@]} == 0)); then
    for source in tests/fuzz/targets/*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

install_packages tools/packages.txt tools/packages-check.txt
# The targets that play the app read the baked content, which the tests' build makes.
build_preset . check >/dev/null
cmake --build --preset check --target data >/dev/null
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build --preset fuzz
ln -sfn ../check/data build/fuzz/data

# How long one input may take: the app's targets play for some seconds of its time.
timeoutOf() {
    case $1 in
    book | layout | puzzle | food) echo 120 ;;
    *) echo 20 ;;
    esac
}

if $minimise; then
    for target in "${targets[@]}"; do
        smaller=$(mktemp -d)
        build/fuzz/fuzz_"$target" -merge=1 -timeout="$(timeoutOf "$target")" "$smaller" "tests/fuzz/corpus/$target"
        # What was found stays, whether or not it reaches further.
        find "tests/fuzz/corpus/$target" -name 'found-*' -exec mv {} "$smaller" \;
        rm -r "tests/fuzz/corpus/$target"
        mv "$smaller" "tests/fuzz/corpus/$target"
        chmod 755 "tests/fuzz/corpus/$target"
    done
    exit
fi

mkdir -p build/fuzz/logs
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
pids=()
for target in "${targets[@]}"; do
    mkdir -p "build/fuzz/corpus/$target" "build/fuzz/findings/$target"
    nice -n 19 "build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="$(timeoutOf "$target")" \
        -rss_limit_mb=2560 -print_final_stats=1 -dict="tests/fuzz/dictionaries/$target.dict" \
        -artifact_prefix="build/fuzz/findings/$target/" \
        "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" >"build/fuzz/logs/$target.log" 2>&1 &
    pids+=($!)
    echo "Started $target (process $!)"
done

failed=()
for index in "${!pids[@]}"; do
    wait "${pids[$index]}" || failed+=("${targets[$index]}")
done
for target in "${targets[@]}"; do
    printf '%-10s %s\n' "$target" "$(grep -E '^#[0-9]+' "build/fuzz/logs/$target.log" | tail -n 1)"
done
if ((${#failed[@]})); then
    echo "Found something: ${failed[*]} (see build/fuzz/findings/)"
    exit 1
fi
