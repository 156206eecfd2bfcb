#!/usr/bin/env bash
# window.sh BUILD_DIRECTORY: plays the real app in a window, under an X server of its own. The driver says where to
# click and what each screen should look like; the window has to come to look like that.
set -euo pipefail
build=$(readlink -f "$1")
if [[ -z ${IN_OWN_X_SERVER:-} ]]; then
    IN_OWN_X_SERVER=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" bash "$0" "$build"
fi

readonly patience=60    # seconds
readonly alike=0.05     # the greatest mean difference between two thumbnails of the same screen
scratch=$(mktemp -d)
app=
trap '[[ -z $app ]] || kill -KILL "$app" 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "FAILED: $1"
    cat app.log
    exit 1
}

drive() { printf '%s\n' "$@" | "$build/daybook-drive" --size 640x480 2>>app.log; }

# centre_of NAME: in whole content units, from an answer to "objects" on standard input.
centre_of() { sed -nE "s|.*\"name\":\"[^\"]*$1\",\"x\":([0-9]+)[0-9.]*,\"y\":([0-9]+).*|\1 \2|p"; }

look_alike() {
    local difference
    difference=$(convert "$1" "$2" -alpha off -resize '32x24!' -metric MAE -compare -format '%[distortion]' info:)
    awk "BEGIN { exit !($difference < $alike) }"
}

eventually() {
    local deadline=$((SECONDS + patience))
    until "${@:2}"; do
        kill -0 "$app" 2>/dev/null || fail "the app ended before $1"
        ((SECONDS < deadline)) || fail "waited in vain until $1"
        sleep 0.3
    done
    echo "ok: $1"
}

has_opened() { window=$(xdotool search --onlyvisible --name '^Daybook$'); }
has_ended() { ! kill -0 "$app" 2>/dev/null; }

# The content, 1280 x 960, is shown at half its size and this far from the window's left edge.
margin=0
click() { xdotool mousemove --window "$window" $((margin + $1 / 2)) $(($2 / 2)) click 1; }
shows() { import -silent -window "$window" -crop "640x480+$margin+0" +repage now.png && look_alike now.png "$1.png"; }

# A screen takes clicks once it has faded in, which is a little after it can be recognised.
arrives_at() {
    eventually "the window shows the $1" shows "$1"
    sleep 1
}

to_menu=("wait 6000" "shot splash.png" "wait 11000" "shot menu.png")
read -r -a book < <(drive "${to_menu[@]}" objects | centre_of buttonday) || fail "the driver finds no book"
read -r -a back < <(drive "${to_menu[@]}" "tap ${book[*]}" "wait 3000" "shot book.png" objects |
    centre_of backbutton.png) || fail "the driver finds no back button"
! look_alike menu.png book.png || fail "the screens cannot be told apart"

env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 \
    XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" "$build/daybook" --size 640x480 2>>app.log &
app=$!
eventually "a window opens" has_opened
arrives_at splash
click 20 940
arrives_at menu
click "${book[@]}"
arrives_at book

xdotool windowmove "$window" 0 0 windowsize "$window" 940 480
margin=150
arrives_at book
click "${back[@]}"
arrives_at menu

# Without a window manager there is no close button. The app takes this signal for the same request.
kill -TERM "$app"
eventually "the app quits" has_ended
wait "$app" || fail "the app ended with status $?"
app=
[[ -s data/daybook/options.cfg ]] || fail "the settings were not saved"
