#!/usr/bin/env bash
# The window on the most common screen (1920 x 1080, a virtual X server with
# openbox): every size keeps the whole window, frame included, on the
# screen; Tab and Enter press START inside the larger sizes and in full
# screen; full screen shows no menu bar and Escape leaves it; the kept place
# survives rounds of full screen; START during a pause starts anew.
#   window-on-screen.sh BIN_DIR OUT_DIR
set -euo pipefail
bin=$1 out=$2
screen_w=1920 screen_h=1080
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_SCREEN_INNER:-} ]]; then
    exec env MRKUZ_SCREEN_INNER=1 xvfb-run -a -s "-screen 0 ${screen_w}x${screen_h}x24" "$0" "$@"
fi
mkdir -p "$out"
work=$(mktemp -d)
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/waits.sh"
source "$here/../support/quit-from-the-menu.sh"
trap 'end_all; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$work/runtime" && export XDG_RUNTIME_DIR=$work/runtime
ini=$XDG_CONFIG_HOME/mrkuz/mrkuz.ini
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/log ]] && { echo "--- the game's output:" >&2; tail -n 20 "$work/log" >&2; }
    exit 1
}

# shellcheck source=../support/game-under-openbox.sh
source "$here/../support/game-under-openbox.sh"
start_openbox
outer() { # -> x y w h of the window with its frame
    local x y w h l r t b
    read -r x y w h < <(geometry)
    read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
wholly_on_screen() { # WHAT
    local x y w h
    read -r x y w h < <(outer)
    ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
        fail "$1: the window ($w x $h at $x,$y with its frame) is not wholly on the screen"
    echo "$1: ${w}x$h at $x,$y with its frame"
}
same_place() { # the client area in the same place and size twice, 0.2 s apart
    local a
    a=$(geometry)
    sleep 0.2 # how long a place must hold
    [[ $(geometry) == "$a" ]]
}
settled() { within 20 same_place || fail "the window kept moving or changing its size"; }
# shot NAME [GEOMETRY]: the screen once it holds still (in GEOMETRY when
# given, WxH+X+Y: the moving time bar left out).
shot() { still_picture root "$out/screen-$1.png" "${2:-}" || fail "the screen did not hold still for $1"; }
crop() { convert "$out/screen-$1.png" -crop "$2" +repage "$work/$3.png"; }
differ() { # A B: whether two crops differ
    local n
    n=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
    [[ ${n%% *} != 0 ]]
}
alike() { ! differ "$@"; } # A B
# seen SHOT GEOMETRY CROP TEST REFERENCE: shots SHOT until its CROP at
# GEOMETRY passes TEST (differ or alike) against the crop REFERENCE, for at
# most ten seconds.
seen_once() { import -window root "$out/screen-$1.png" && crop "$1" "$2" "$3" && "$4" "$5" "$3"; }
seen() { within 10 seen_once "$@"; }
press() { for ((i = 0; i < $2; i++)); do xdotool key --delay 15 "$1"; done; }

# 1. --size 200 does not fit with the frame: the largest step that does,
# wholly on the screen, said once on stderr.
start_game --size 200
settled
wholly_on_screen "--size 200"
read -r _ _ w _ < <(geometry)
((w < 1490)) || fail "--size 200 gave the whole 200 % on a 1080-pixel screen"
[[ $(grep -c "does not fit" "$work/log") == 1 ]] || fail "no one line about --size 200: $(<"$work/log")"
quit_game

# 2. A kept size of 300.
mkdir -p "$(dirname "$ini")"
printf '[view]\nsize=300\n' >"$ini"
start_game
settled
wholly_on_screen "kept size 300"
[[ ! -s $work/log ]] || fail "a kept size wrote to stderr: $(<"$work/log")"
quit_game

# 3. Tab and Enter at 150 %: the focus mark, then START.
rm -f "$ini"
start_game --size 150
settled
read -r x y w h < <(geometry)
bar=$((h - 789))
status="300x60+$x+$((y + bar + 729))" # START and its bevel at 150 %
scene="1118x729+$x+$((y + bar))"
# Where six steps from the start take the hero, and the start leaves nothing.
walked="90x120+$((x + 185))+$((y + bar + 597))"
xdotool key ctrl+n # the scene as START leaves it
shot start150 "$scene"
crop start150 "$scene" scene0
crop start150 "$status" status0
crop start150 "$walked" walked0
press Right 6
xdotool key Tab
seen tab150 "$status" status1 differ status0 || fail "Tab shows no focus mark on START at 150 %"
seen tab150 "$scene" scene1 differ scene0 || fail "the arrows did not walk at 150 %"
xdotool key Return
seen enter150 "$scene" scene2 alike scene0 || fail "Enter on START did not start anew at 150 %"
xdotool key Tab # back to the window
seen tab150-back "$status" status2 alike status0 || fail "a second Tab left the focus mark on START"

# 4. START while paused: P, walk (nothing), Ctrl+N starts anew.
press Right 6
xdotool key p
seen paused "$scene" scene3 differ scene0 || fail "the pause shows nothing"
xdotool key ctrl+n
seen unpaused "$walked" walked4 alike walked0 || fail "Ctrl+N during the pause did not start anew"

# 5. Ctrl++ from near the corner keeps the window on the screen.
xdotool windowmove --sync "$win" 1100 500
settled
xdotool key ctrl+plus
settled
wholly_on_screen "Ctrl++ at 1100,500"

# 6. Full screen: no menu bar, Tab and Enter press START, Escape leaves.
xdotool key F11
settled
read -r _ _ w h < <(geometry)
[[ "$w $h" == "$screen_w $screen_h" ]] || fail "full screen is $w x $h"
shot full "120x24+0+0"
crop full "120x24+0+0" corner
[[ $(convert "$work/corner.png" -format '%[fx:maxima.r+maxima.g+maxima.b]' info:) == 0 ]] ||
    fail "full screen shows a menu bar (the top left corner is not the black border)"
game_w=$(awk -v w=$screen_w -v h=$screen_h 'BEGIN { s = w / 745; t = h / 526; printf "%d", 745 * (s < t ? s : t) }')
left=$(((screen_w - game_w) / 2))
full_walked=$(awk -v w=$screen_w -v h=$screen_h -v left=$left 'BEGIN { s = w / 745; t = h / 526; s = s < t ? s : t
    printf "%dx%d+%d+%d", 60 * s, 80 * s, left + 123 * s, 398 * s }')
xdotool key ctrl+n
shot full-start "$full_walked"
crop full-start "$full_walked" fscene0
press Right 6
xdotool key Tab Return
seen full-enter "$full_walked" fscene1 alike fscene0 || fail "Tab and Enter in full screen did not press START"
# Alt+G shows the bar with the game menu open; Escape closes the menu (and
# the bar goes), a second Escape leaves full screen.
black_corner() {
    crop "$1" "120x24+0+0" "corner-$1"
    [[ $(convert "$work/corner-$1.png" -format '%[fx:maxima.r+maxima.g+maxima.b]' info:) == 0 ]]
}
bar_shown() { popup_shown "$pid" && shot full-menu && ! black_corner full-menu; }
xdotool key alt+g
within 10 bar_shown || fail "Alt+G showed no menu bar in full screen"
xdotool key Escape
no_popup() { ! popup_shown "$pid"; }
within 10 no_popup || fail "Escape did not close the game menu"
xdotool key Escape
bar_gone() { shot full-menu-closed && black_corner full-menu-closed; }
within 10 bar_gone || fail "the menu bar stayed after its menu closed"
xdotool key Escape
settled
read -r _ _ w _ < <(geometry)
((w < screen_w)) || fail "Escape did not leave full screen"
wholly_on_screen "out of full screen"
quit_game

# 7. Five rounds of a start in full screen and F11: the kept place stays.
printf '[view]\nsize=100\nplace=396, 10\n' >"$ini"
for round in 1 2 3 4 5; do
    start_game --fullscreen
    settled
    xdotool key F11
    settled
    wholly_on_screen "round $round out of full screen"
    quit_game
    grep -q '^place=396, 10$' "$ini" || fail "round $round kept the place as $(grep '^place' "$ini")"
done
start_game
settled
read -r x y _ _ < <(outer)
[[ "$x $y" == "396 10" ]] || fail "after five rounds the window is at $x,$y, not 396,10"
quit_game
echo "window on a 1920x1080 screen: all cases passed"
