#!/usr/bin/env bash
# The game as a native Wayland client of Weston, the reference compositor,
# with no display at all.
#   1. Weston's headless backend: the game starts on Qt's wayland platform,
#      its main window maps at its fixed size, and a signal ends it.
#   2. Weston's X11 backend on a virtual X server, so that real key presses
#      (xdotool) reach Weston, which hands them to the game as Wayland
#      keyboard events: the keys walk the hero, Pomoc opens its dialog and
#      Enter closes it, a cue is heard (in SDL's "disk" output) at the
#      computer, a maximise request fills the output without ending the game,
#      and Gra > Zakończ quits with status 0.
# Pictures are Weston's own screenshots (weston-screenshooter).
#   play-on-weston.sh BIN_DIR
set -euo pipefail
bin=$1
if [[ -z ${MRKUZ_WAYLAND_INNER:-} ]]; then
    exec env MRKUZ_WAYLAND_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
trap 'end_all; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do [[ -s $log ]] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }; done
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/../support/quit-from-the-menu.sh"

mkdir -m 700 "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg XDG_CONFIG_HOME=$work/config
mkdir "$work/game" && cp -r "$bin/mrkuz" "$bin/SOUND" "$work/game/"
mkdir "$work/nosound" && cp "$bin/mrkuz" "$work/nosound/"

start_weston() { # BACKEND NAME [OPTIONS...] -> weston_pid, WAYLAND_DISPLAY
    local backend=$1 name=$2
    shift 2
    export WAYLAND_DISPLAY=mrkuz-test-$name
    weston --backend="$backend" --use-pixman --socket="$WAYLAND_DISPLAY" --no-config \
        --idle-time=0 --debug "$@" >"$work/weston-$name.log" 2>&1 &
    weston_pid=$!
    within 20 weston_answers || fail "weston ($backend) did not open its socket"
}
weston_answers() {
    running "$weston_pid" || fail "weston did not start"
    weston-info >/dev/null 2>&1
}
stop_weston() {
    kill "$weston_pid"
    within 10 gone "$weston_pid" || fail "weston did not end at SIGTERM"
    wait "$weston_pid" 2>/dev/null || true
}

# settle NAME COMPARE: shots NAME until three in a row, 0.3 s apart, are alike
# by COMPARE (a function of two shots that prints where they differ); fails
# when that takes more than 30 seconds.
settle() {
    local alike=0 end=$((SECONDS + 30))
    shot "$1"
    while ((alike < 2)); do
        ((SECONDS < end)) || return 1
        sleep 0.3 # the pause that tells a still picture from a moving one
        shot "$1-again"
        if [[ -z $("$2" "$1" "$1-again") ]]; then
            alike=$((alike + 1))
        else
            alike=0
            mv "$work/$1-again.png" "$work/$1.png"
        fi
    done
}
whole_output() { changed "$1" "$2" 0; }
# The desktop once its shell has drawn it (it fades in from black).
shot_desktop() { settle "$1" whole_output || fail "the desktop did not settle"; } # NAME

# The game on Qt's wayland platform and no X: it cannot fall back to xcb.
start_game() { # NAME [FOLDER] -> pid
    (cd / && exec env -u DISPLAY QT_QPA_PLATFORM=wayland "${2:-$work/game}/mrkuz" \
        >"$work/game-$1.out" 2>"$work/game-$1.log") &
    pid=$!
}

shot() { # NAME: Weston's picture of its whole output
    local dir=$work/shot-$1
    mkdir "$dir"
    (cd "$dir" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
    mv "$dir"/*.png "$work/$1.png" && rmdir "$dir"
}

# changed A B [TOP]: the box (WxH+X+Y) where two shots differ below the
# first TOP rows (Weston's panel and its clock, 40 by default), empty when
# they do not.
changed() {
    local a=$work/$1.png b=$work/$2.png n box w h x y
    n=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
    [[ $n =~ ^[0-9] ]] || fail "cannot compare $1 and $2: $n"
    [[ ${n%% *} == 0 ]] && return 0
    compare "$a" "$b" -compose src -highlight-color white -lowlight-color black "$work/diff.png" || true
    local top=${3:-40} mask=()
    ((top > 0)) && mask=(-fill black -draw "rectangle 0,0 100000,$((top - 1))")
    box=$(convert "$work/diff.png" "${mask[@]}" -bordercolor black -border 1 \
        -format '%@' info: 2>/dev/null)
    IFS='x+' read -r w h x y <<<"$box"
    ((w > 1 || h > 1)) && echo "${w}x$h+$((x - 1))+$((y - 1))"
    return 0
}
# The hero's band, inside the window box WINDOW, without the status bar whose
# time bar moves every second.
scene_changed() { # A B WINDOW
    local w h x y
    IFS='x+' read -r w h x y <<<"$3"
    for f in "$1" "$2"; do
        convert "$work/$f.png" -crop "${w}x$((h - 60))+$x+$y" +repage "$work/$f-scene.png"
    done
    changed "$1-scene" "$2-scene" 0
}
in_the_scene() { scene_changed "$1" "$2" "$window"; } # A B
# menu_open BEFORE: a menu's popup lies over the scene: of what differs from
# the shot BEFORE, one connected part is at least 100 x 50 pixels (a step of
# the hero changes at most 70 x 90).
menu_open() {
    shot menu
    scene_changed "$1" menu "$window" >/dev/null # the two scenes, cropped
    compare "$work/$1-scene.png" "$work/menu-scene.png" -compose src -highlight-color white \
        -lowlight-color black "$work/menu-diff.png" 2>/dev/null || true
    convert "$work/menu-diff.png" -define connected-components:verbose=true \
        -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" { split($2, b, /[x+]/); if (b[1] >= 100 && b[2] >= 50) found = 1 }
            END { exit !found }'
}

# The window: the 745 x 526 client area, a menu bar and Qt's decoration; the
# compositor places it.
of_the_games_size() { # BOX
    local w h
    IFS='x+' read -r w h _ <<<"${1:-0x0+0+0}"
    ((w >= 745 && w <= 745 + 40 && h >= 526 + 20 && h <= 526 + 110))
}
check_size() { of_the_games_size "$window" || fail "the window is not of the game's size (box $window)"; }

# The game's window on the desktop BEFORE, of its size and drawn whole (its
# scene still in three shots): its box in `window`, the shot in NAME.
window_drawn() { # BEFORE NAME
    running "$pid" || fail "the game ended on Wayland before showing its window"
    shot "$2"
    window=$(changed "$1" "$2")
    of_the_games_size "$window" && settle "$2" in_the_scene
}
wait_for_window() { # BEFORE NAME -> window
    within 30 window_drawn "$1" "$2" || fail "the main window did not map whole (box: ${window:-none})"
}

# 1. Headless Weston.
start_weston headless-backend.so headless --width=1280 --height=1024
shot_desktop desktop
start_game headless
wait_for_window desktop headless
check_size
sleep 1 # a second shown: the game must still be there
running "$pid" || fail "the game ended on headless Weston"
kill -TERM "$pid"
within 20 gone "$pid" || fail "the game did not end at SIGTERM"
status=0; wait "$pid" || status=$?
((status == 128 + 15)) || fail "the game did not end at SIGTERM (status $status)"
[[ ! -s $work/game-headless.log ]] || fail "the game wrote to stderr on headless Weston"
stop_weston

# 2. Weston in a window of the virtual X server, taking its keys.
start_weston x11-backend.so x11 --width=1280 --height=1024
xdotool mousemove 1270 1010 # the keyboard goes where the pointer is, and the pointer is out of the way
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/heard.raw
shot_desktop desktop-x11
start_game x11
wait_for_window desktop-x11 start
check_size
press() { for ((i = 0; i < $2; i++)); do xdotool key --delay 20 "$1"; done; }

# eventually TEST...: TEST (a function) holds within twenty seconds.
eventually() { within 20 "$@"; }

# Six steps to the right: what changed in the scene is the hero, 60 pixels on
# (his picture's outline differs between frames).
hero_walked() {
    shot walked
    moved=$(scene_changed start walked "$window")
    [[ -n $moved ]] || return 1
    IFS='x+' read -r mw mh _ <<<"$moved"
    ((mw >= 60 && mw <= 60 + 60 && mh >= 40 && mh <= 90))
}
press Right 6
eventually hero_walked || fail "six Right presses did not walk the hero (changed: ${moved:-nothing})"

help_shown() {
    shot help
    dialog=$(changed walked help)
    [[ -n $dialog ]]
}
shot before-help
xdotool key alt+p
eventually menu_open before-help || fail "Alt+P did not open the Pomoc menu"
xdotool key p
eventually help_shown || fail "Pomoc > Pomoc opened nothing"
# Enter's release reaches the main window again and shows the hero's
# standing frame; nothing bigger may have changed.
help_closed() {
    shot help-closed
    left=$(scene_changed walked help-closed "$window")
    [[ -z $left ]] && return 0
    IFS='x+' read -r lw lh _ <<<"$left"
    ((lw <= 60 && lh <= 90))
}
xdotool key Return
eventually help_closed || fail "the dialog did not close with Enter ($left still differs)"

# Back to the start, then to the computer, whose hint is cue 1.
cue_heard() {
    peak=$(od -An -v -td2 -w2 "$work/heard.raw" |
        awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
    ((peak > 1000))
}
cue_heard && fail "a cue was heard before the computer (peak sample $peak)"
press Left 6
press Right 12; press Up 1; press Right 18; press Up 1; press Right 13
eventually cue_heard || fail "no cue was heard at the computer (peak sample $peak)"

# A maximise request from the compositor (Weston's Super+Shift+M) fills the
# output as full screen does, and the game goes on; Escape brings the window
# back as it was.
shot before-maximise
xdotool key super+shift+m
maximised() {
    shot maximised
    box=$(changed before-maximise maximised 0)
    [[ -n $box ]] || return 1
    IFS='x+' read -r mw mh _ <<<"$box"
    ((mw >= 1280 - 10 && mh >= 1024 - 60))
}
eventually maximised || fail "a maximise request did not fill the output (changed: ${box:-nothing})"
sleep 1 # a second maximised: the game must still be there
running "$pid" || fail "the game ended at a maximise request"
xdotool key Escape
window_back() { # a window of the game's size on the desktop again
    shot unmaximised
    window=$(changed desktop-x11 unmaximised)
    [[ -n $window ]] || return 1
    IFS='x+' read -r mw mh _ <<<"$window"
    ((mw >= 745 && mw <= 745 + 40 && mh >= 526 + 20 && mh <= 526 + 110))
}
eventually window_back || fail "Escape did not bring the window back from the maximised state"
kill -0 "$pid" 2>/dev/null || fail "the game ended after the maximised state"

shot before-quit
quit_from_the_menu "$pid" menu_open before-quit
grep -v '^CRITICAL: ' "$work/game-x11.log" >"$work/stderr-rest.log" || true # SDL names its disk file
[[ ! -s $work/stderr-rest.log ]] || fail "the game wrote to stderr on Weston"

# 3. No SOUND folder: the error box maps at the computer, Enter closes it,
# and the game goes on.
unset SDL_AUDIODRIVER SDL_DISKAUDIOFILE
export SDL_AUDIODRIVER=dummy
start_game nosound "$work/nosound"
wait_for_window desktop-x11 nosound
# One step short of the computer, then the step whose hint asks for cue 1.
press Right 12; press Up 1; press Right 18; press Up 1; press Right 12
walked_off() { [[ -n $(in_the_scene nosound before-computer) ]]; }
away_and_still() { settle before-computer in_the_scene && walked_off; }
eventually away_and_still || fail "the hero did not walk to the computer and stop there"
press Right 1
# More changed than one step of the hero (at most 70 x 90 pixels): the box.
big() { # BOX
    local w h
    IFS='x+' read -r w h _ <<<"${1:-0x0+0+0}"
    ((w >= 150 && h >= 100))
}
error_box_shown() {
    shot error-box
    box=$(changed before-computer error-box)
    big "$box"
}
eventually error_box_shown || fail "no error box without SOUND/ (changed: ${box:-nothing})"
xdotool key Return
box_closed() {
    shot error-box-closed
    big "$(changed error-box error-box-closed)"
}
eventually box_closed || fail "the error box did not close with Enter"
kill -0 "$pid" 2>/dev/null || fail "the game ended after the error box"
kill -TERM "$pid"
within 20 gone "$pid" || fail "the game did not end at SIGTERM after the error box"
wait "$pid" 2>/dev/null || true
[[ ! -s $work/game-nosound.log ]] || fail "the game wrote to stderr with its error box on Weston"
stop_weston
echo "wayland: starts on headless Weston at its size (window $window); on Weston's X11 backend keys walk, the help dialog opens and closes, a cue is heard, the menu quits, the error box opens and closes"
