#!/usr/bin/env bash
# End to end: the built game started as a player would, on a virtual X
# server, played with real key presses (xdotool), looked at in screenshots.
#   play-in-x.sh BIN_DIR OUT_DIR
# Starts its own X server when there is no DISPLAY.
set -euo pipefail
bin=$1 out=$2
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_E2E_INNER:-} ]]; then
    exec env MRKUZ_E2E_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
mkdir -p "$out"
work=$(mktemp -d)
# The game keeps its settings in the scratch folder, never in the user's.
export XDG_CONFIG_HOME=$work/config
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
trap 'end_all; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_game() { # DIR [nofocus] -> sets pid and win
    (cd / && exec "$1/mrkuz" >"$work/log" 2>&1) &
    pid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
        fail "the main window did not appear"
    if [[ ${2:-} == nofocus ]]; then
        # Nothing activates the window: no window manager, no focus given.
        # The X server sends the keys to the window under the pointer.
        xdotool mousemove --window "$win" 300 200
    else
        xdotool windowfocus --sync "$win"
    fi
    within 20 drawn "$win" "$work/drawn.png" || fail "the main window was not drawn"
}

press() { # KEY TIMES
    for ((i = 0; i < $2; i++)); do xdotool key --delay 20 "$1"; done
}

shot() { import -window "$win" "$out/$1.png"; }
still() { still_picture "$win" "$out/$1.png" || fail "the window did not hold still for $1"; } # NAME

stop_game() {
    kill "$pid"
    within 20 gone "$pid" || fail "the game did not end at SIGTERM"
    wait "$pid" 2>/dev/null || true
}

differs() { # A B GEOMETRY: do the two shots differ inside GEOMETRY (WxH+X+Y)?
    convert "$out/$1.png" -crop "$3" +repage "$work/a.png"
    convert "$out/$2.png" -crop "$3" +repage "$work/b.png"
    local n
    n=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
    [[ $n =~ ^[0-9] ]] || fail "cannot compare the screenshots: $n"
    [[ ${n%% *} != 0 ]]
}

walk_to_the_computer() { # from the start: the stairs, the first floor, the lift
    press Right 12
    press Up 1
    press Right 18
    press Up 1
    press Right 13
}
# hint_shown START NAME: the status text differs from the shot START, in a
# still shot NAME.
hint_shown() { still "$2" && differs "$1" "$2" 400x16+64+535; }

# 1. A normal game: the hero walks and the computer gives its hint.
mkdir "$work/game" && cp -r "$bin/mrkuz" "$bin/SOUND" "$work/game/"
start_game "$work/game"
still e2e-start
walk_to_the_computer
within 20 hint_shown e2e-start e2e-hint || fail "the status text did not change"
running "$pid" || fail "the game ended while being played"
# The window's client area starts below the menu bar; compare generous bands.
! differs e2e-start e2e-start 100x110+60+400 || fail "a screenshot differs from itself"
differs e2e-start e2e-hint 100x110+60+400 || fail "the hero did not leave his starting place"
sleep 1 # a second at the computer: no error box may come
if xdotool search --onlyvisible --name '^MrKuz$' >/dev/null 2>&1; then fail "an error box appeared"; fi
stop_game

# 2. Nothing ever activates the window: still the hero walks on the screen
#    from the first key and reaches the computer.
start_game "$work/game" nofocus
shot e2e-unfocused-start
press Right 1
stepped() { shot e2e-unfocused-one-step && differs e2e-unfocused-start e2e-unfocused-one-step 100x110+60+400; }
within 10 stepped || fail "the first key did not move the hero on the screen"
walk_to_the_computer
within 20 hint_shown e2e-unfocused-start e2e-unfocused-hint ||
    fail "the hero did not reach the computer in a window nothing activated"
stop_game

# 3. No SOUND folder: the first cue brings the standard error box.
mkdir "$work/nosound" && cp "$bin/mrkuz" "$work/nosound/"
start_game "$work/nosound"
walk_to_the_computer
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^MrKuz$' | head -n1) ||
    fail "no error box with the caption MrKuz for a missing sound folder"
import -window root "$out/e2e-error-box.png"
xdotool windowfocus --sync "$box" key Return
box_gone() { ! xdotool search --onlyvisible --name '^MrKuz$' >/dev/null 2>&1; }
within 10 box_gone || fail "the box stayed after OK"
running "$pid" || fail "the game ended after the error box"
stop_game
echo "e2e: 3 passed, 0 failed"
