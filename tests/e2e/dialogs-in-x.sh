#!/usr/bin/env bash
# The dialogs at the size the game is shown at, under a real window manager
# (openbox on a virtual X server as large as a 4K monitor): at 200 % the About
# box opens twice its size, its OK trades places with "Reklama" by a click,
# "Reklama" opens the advertisement at twice its size, and Enter puts both
# away.
#   dialogs-in-x.sh BIN_DIR OUT_DIR
set -euo pipefail
bin=$1 out=$2
screen_w=3840 screen_h=2160
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_DIALOGS_INNER:-} ]]; then
    exec env MRKUZ_DIALOGS_INNER=1 xvfb-run -a -s "-screen 0 ${screen_w}x${screen_h}x24" "$0" "$@"
fi
mkdir -p "$out"
work=$(mktemp -d)
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/waits.sh"
source "$here/../support/quit-from-the-menu.sh"
trap 'end_all; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$work/runtime" && export XDG_RUNTIME_DIR=$work/runtime
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/log ]] && { echo "--- the game's output:" >&2; tail -n 20 "$work/log" >&2; }
    exit 1
}

# shellcheck source=../support/game-under-openbox.sh
source "$here/../support/game-under-openbox.sh"
start_openbox
window_named() { # NAME -> the id of the visible window of that caption
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1 ||
        fail "no window \"$1\" appeared"
}
size_of() { # ID -> W H of its client area
    xwininfo -id "$1" | awk '/^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print w, h }'
}
place_of() { # ID -> X Y of its client area on the screen
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        END { print x, y }'
}
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; } # NAME
hidden() { ! shown "$1"; }
closed() { # NAME: waits until no window of that caption is visible
    within 10 hidden "$1" || fail "\"$1\" is still open"
}
# shot NAME WINDOW: the screen once the window WINDOW on it holds still.
shot() {
    local part
    part=$(xwininfo -id "$2" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { printf "%dx%d+%d+%d", w, h, x, y }')
    still_picture root "$out/dialogs-$1.png" "$part" || fail "the screen did not hold still for $1"
}

start_game --size 200
xdotool key alt+p
within 20 popup_shown "$pid" || fail "Alt+P did not open the Pomoc menu"
xdotool key o
about=$(window_named "O programie")
[[ $(size_of "$about") == "532 450" ]] || fail "the About box is $(size_of "$about"), not 532 450"
shot about-200 "$about"
read -r ax ay < <(place_of "$about")
button() { # LEFT: the middle of the button row's button that starts there (layout pixels)
    echo $((ax + 2 * ($1 + 48))) $((ay + 2 * (184 + 16)))
}
convert "$out/dialogs-about-200.png" -crop 194x66+$((ax + 48))+$((ay + 368)) +repage "$work/left-before.png"

# OK, on the left, trades places with "Reklama" and leaves the box open.
read -r x y < <(button 24)
ok_moved() {
    shot about-ok-clicked "$about"
    convert "$out/dialogs-about-ok-clicked.png" -crop 194x66+$((ax + 48))+$((ay + 368)) +repage "$work/left-after.png"
    n=$(compare -metric AE "$work/left-before.png" "$work/left-after.png" null: 2>&1 || true)
    [[ ${n%% *} != 0 ]]
}
xdotool mousemove "$x" "$y" click 1
within 10 ok_moved || fail "clicking OK did not move it"
xdotool search --onlyvisible --name '^O programie$' >/dev/null || fail "OK closed the About box"

# "Reklama", now on the left, opens the advertisement at twice its size.
xdotool mousemove "$x" "$y" click 1
reklama=$(window_named "Reklama")
closed "O programie"
[[ $(size_of "$reklama") == "1186 882" ]] || fail "the advertisement is $(size_of "$reklama"), not 1186 882"
shot reklama-200 "$reklama"
xdotool windowactivate --sync "$reklama" 2>/dev/null || xdotool windowfocus --sync "$reklama"
xdotool key Return
closed "Reklama"
quit_game
echo "PASS: at 200 % the About box and the advertisement open at twice their size and their buttons work"
