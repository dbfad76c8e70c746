#!/usr/bin/env bash
# The window on a screen too small for the game at 100 % (a virtual X server
# with openbox, of WIDTH x HEIGHT pixels, the toolkit's scale factor FACTOR):
# the game opens as large as fits, below 100 %, wholly on the screen, its
# frame included, and says so in one line; the screen shows the scene drawn
# whole and sharp and START in its place, where a click still presses it.
#   small-screen.sh BIN_DIR OUT_DIR WIDTH HEIGHT FACTOR
set -euo pipefail
bin=$1 out=$2 screen_w=$3 screen_h=$4 factor=$5
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_SMALL_INNER:-} ]]; then
    exec env MRKUZ_SMALL_INNER=1 xvfb-run -a -s "-screen 0 ${screen_w}x${screen_h}x24" "$0" "$@"
fi
mkdir -p "$out"
work=$(mktemp -d)
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/waits.sh"
trap 'end_all; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$work/runtime" && export XDG_RUNTIME_DIR=$work/runtime
if [[ $factor == 1 ]]; then unset QT_SCALE_FACTOR; else export QT_SCALE_FACTOR=$factor; fi
name=${screen_w}x${screen_h}-at-$factor
fail() {
    echo "FAIL ($name): $*" >&2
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
same_place() { # the client area in the same place and size twice, 0.2 s apart
    local a
    a=$(geometry)
    sleep 0.2 # how long a place must hold
    [[ $(geometry) == "$a" ]]
}
settled() { within 20 same_place || fail "the window kept moving or changing its size"; }
said() { # waits for the game's line about the size, and echoes it
    within 10 grep -q "does not fit" "$work/log" || true
    grep "does not fit" "$work/log" || true
}
shot() { still_picture root "$out/small-$name-$1.png" || fail "the screen did not hold still for $1"; }
crop() { convert "$out/small-$name-$1.png" -crop "$2" +repage "$work/$3.png"; }
differ() { # A B: whether two crops differ
    local n
    n=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
    [[ ${n%% *} != 0 ]]
}
rmse() { # A B: normalised root mean square difference of two pictures (0 to 1)
    { compare -metric RMSE "$work/$1.png" "$work/$2.png" null: 2>&1 || true; } |
        sed 's/.*(\(.*\))/\1/'
}
less_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
calc() { awk "BEGIN { printf \"%d\", $1 }"; }
# A rectangle of the client (the game's own coordinates) as the screen shows
# it: WxH+X+Y in the screen's pixels.
on_screen() { # X Y W H
    echo "$(calc "$3 * $ratio")x$(calc "$4 * $ratio")+$((x + $(calc "$1 * $ratio")))+$((y + bar + $(calc "$2 * $ratio")))"
}
press() { for ((i = 0; i < $2; i++)); do xdotool key --delay 15 "$1"; done; }

start_game
settled

# Wholly on the screen, frame included, as the window manager placed it.
read -r ox oy ow oh < <(outer)
((ox >= 0 && oy >= 0 && ox + ow <= screen_w && oy + oh <= screen_h)) ||
    fail "the window ($ow x $oh at $ox,$oy with its frame) is not wholly on the screen"
echo "$name: the window is ${ow}x$oh at $ox,$oy with its frame"

# One line, saying the size shown; the window is that size.
line=$(said)
[[ $(grep -c . <<<"$line") == 1 ]] || fail "not one line about the size: $(<"$work/log")"
echo "$name: $line"
percent=$(sed -n 's/.*showing \([0-9]*\) %$/\1/p' <<<"$line")
if [[ -z $percent ]] || ((percent >= 100)); then
    fail "the line names no size below 100 %: $line"
fi
[[ $(grep -vc "does not fit" "$work/log") == 0 ]] || fail "more on stderr: $(<"$work/log")"
ratio=$(awk -v p="$percent" -v f="$factor" 'BEGIN { print p / 100 * f }')
read -r x y w h < <(geometry)
client_w=$((factor * $(calc "745 * $percent / 100 + 0.5")))
client_h=$((factor * $(calc "526 * $percent / 100 + 0.5")))
[[ $w == "$client_w" ]] || fail "the window is $w wide at $percent %, not $client_w"
bar=$((h - client_h)) # the menu bar, above the client area
((bar > 0 && bar < 60 * factor)) || fail "odd menu bar height $bar"

# The house, where nothing lies over it at the start, against the house
# rasterised at the size shown and against its 100 % picture made smaller.
shot start
crop start "$(on_screen 420 20 300 150)" part
QT_QPA_PLATFORM=offscreen "$bin/mrkuz-test-rasterise" :/art/scene/ImageDom.svg 745 486 "$ratio" "$work/house.png"
QT_QPA_PLATFORM=offscreen "$bin/mrkuz-test-rasterise" :/art/scene/ImageDom.svg 745 486 1 "$work/house1.png"
size=$(identify -format '%wx%h' "$work/part.png")
convert "$work/house.png" -crop "${size}+$(calc "420 * $ratio")+$(calc "20 * $ratio")" +repage "$work/sharp.png"
convert "$work/house1.png" -crop 300x150+420+20 +repage -resize "${size}!" "$work/smaller.png"
sharp=$(rmse part sharp) smaller=$(rmse part smaller)
echo "$name: the house at $percent %: difference to its rasterisation $sharp, to the 100 % picture made smaller $smaller"
less_than "$sharp" 0.02 || fail "the house is not drawn at the size shown ($sharp)"
less_than "$(awk -v s="$sharp" 'BEGIN { print 2 * s }')" "$smaller" ||
    fail "the house looks no sharper than the 100 % picture made smaller ($sharp vs $smaller)"

# START in its place on the screen: Tab puts the focus mark on it.
start_area=$(on_screen 0 486 64 40)
crop start "$start_area" start0
xdotool key Tab
shot tab
crop tab "$start_area" start1
differ start0 start1 || fail "Tab shows no focus mark on START at $start_area"
xdotool key Tab # back to the window

# A click on START, where the screen shows it, starts anew.
walked=$(on_screen 120 380 120 110) # where six steps from the start take the hero
xdotool key ctrl+n
shot fresh
crop fresh "$walked" walked0
press Right 6
shot walked
crop walked "$walked" walked1
differ walked0 walked1 || fail "the arrows did not walk the hero"
xdotool mousemove $((x + $(calc "30 * $ratio"))) $((y + bar + $(calc "508 * $ratio"))) click 1
shot clicked
crop clicked "$walked" walked2
differ walked0 walked2 && fail "a click on START did not start anew"
quit_game

# The player's size stays 100 %: a larger screen shows the game at its own size.
ini=$XDG_CONFIG_HOME/mrkuz/mrkuz.ini
if [[ -f $ini ]] && grep -q '^size=' "$ini"; then
    grep -q '^size=100$' "$ini" || fail "the kept size became $(grep '^size=' "$ini")"
fi

# --size 150: the same size, and only the line about --size, naming it.
start_game --size 150
settled
read -r ox oy ow oh < <(outer)
((ox >= 0 && oy >= 0 && ox + ow <= screen_w && oy + oh <= screen_h)) ||
    fail "--size 150: the window ($ow x $oh at $ox,$oy with its frame) is not wholly on the screen"
line=$(said)
[[ $line == "mrkuz: --size 150 does not fit the screen; showing $percent %" ]] ||
    fail "--size 150 said: $(<"$work/log")"
read -r _ _ w _ < <(geometry)
[[ $w == "$client_w" ]] || fail "--size 150: the window is $w wide, not $client_w"
quit_game
echo "$name: all cases passed"
