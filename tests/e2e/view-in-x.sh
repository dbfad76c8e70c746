#!/usr/bin/env bash
# End to end under a real window manager (openbox on a virtual X server): the
# view sizes and full screen, pause, the dialogs' Escape, and the size kept
# from one run to the next. Keys go in with xdotool; what the screen shows is
# read from screenshots.
#   view-in-x.sh BIN_DIR OUT_DIR
set -euo pipefail
bin=$1 out=$2
screen_w=1920 screen_h=1200
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_VIEW_INNER:-} ]]; then
    exec env MRKUZ_VIEW_INNER=1 xvfb-run -a -s "-screen 0 ${screen_w}x${screen_h}x24" "$0" "$@"
fi
mkdir -p "$out"
work=$(mktemp -d)
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/waits.sh"
source "$here/../support/quit-from-the-menu.sh"
trap 'end_all; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/log ]] && { echo "--- the game's output:" >&2; tail -n 20 "$work/log" >&2; }
    exit 1
}

# shellcheck source=../support/game-under-openbox.sh
source "$here/../support/game-under-openbox.sh"
start_openbox
sized() { [[ $(geometry | cut -d' ' -f3,4) == "$1 $2" ]]; } # W H
wait_size() { # W H: waits until the client area has that size
    within 20 sized "$1" "$2" || fail "the window is $(geometry | cut -d' ' -f3,4), not $1 $2"
}
press() { for ((i = 0; i < $2; i++)); do xdotool key --delay 15 "$1"; done; }
# shot NAME: the screen once it holds still.
shot() { still_picture root "$out/view-$1.png" || fail "the screen did not hold still for $1"; }
crop() { convert "$out/view-$1.png" -crop "$2" +repage "$work/$3.png"; }
rmse() { # A B: normalised root mean square difference of two pictures (0 to 1)
    { compare -metric RMSE "$work/$1.png" "$work/$2.png" null: 2>&1 || true; } |
        sed 's/.*(\(.*\))/\1/'
}
less_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
pixel() { # SHOT X Y -> the colour there as "r,g,b"
    convert "$out/view-$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# 1. At 100 % the window is the game's own size.
start_game
read -r x0 y0 w h < <(geometry)
[[ $w == 745 ]] || fail "the window is $w wide at 100 %"
bar=$((h - 526)) # the menu bar, above the client area
((bar > 0 && bar < 60)) || fail "odd menu bar height $bar"
to_the_right_end() { # the stairs, the lift, then on to the end of the second floor
    press Right 12
    press Up 1
    press Right 18
    press Up 1
    press Right 40
}
to_the_right_end # where only the window's width stops the hero
shot 100
crop 100 "${w}x526+$x0+$((y0 + bar))" client100

# 2. Ctrl++ four times (125, 150, 175, 200 %): 200 %, drawn sharp, the hero
# where the same keys take him.
press ctrl+plus 4
wait_size 1490 $((1052 + bar))
read -r x y _ _ < <(geometry)
[[ "$x $y" == "$x0 $y0" ]] || fail "the window moved from $x0,$y0 to $x,$y when it grew"
xdotool key ctrl+n # START, then the same walk
to_the_right_end
shot 200
crop 200 "1490x1052+$x+$((y + bar))" client200
# A part of the house that nothing covers, against the house rasterised at
# 200 % and against the 100 % picture scaled up.
QT_QPA_PLATFORM=offscreen "$bin/mrkuz-test-rasterise" :/art/scene/ImageDom.svg 745 486 2 "$work/house2.png"
QT_QPA_PLATFORM=offscreen "$bin/mrkuz-test-rasterise" :/art/scene/ImageDom.svg 745 486 1 "$work/house1.png"
convert "$work/client200.png" -crop 600x300+840+40 +repage "$work/part200.png"
convert "$work/house2.png" -crop 600x300+840+40 +repage "$work/sharp.png"
convert "$work/house1.png" -crop 300x150+420+20 +repage -resize 200% "$work/upscaled.png"
sharp=$(rmse part200 sharp) upscaled=$(rmse part200 upscaled)
echo "200 %: difference to a 200 % rasterisation $sharp, to a scaled-up 100 % picture $upscaled"
less_than "$sharp" 0.02 || fail "the house at 200 % is not the 200 % rasterisation ($sharp)"
less_than "$(awk -v s="$sharp" 'BEGIN { print 3 * s }')" "$upscaled" ||
    fail "the house at 200 % looks no sharper than a scaled-up picture ($sharp vs $upscaled)"
# The hero stopped where he stopped at 100 %: the picture at 200 %, halved,
# matches the one at 100 % at the right-hand end of the second floor.
convert "$work/client200.png" -resize 50% "$work/half200.png"
convert "$work/half200.png" -crop 200x90+545+170 +repage "$work/hero200.png"
convert "$work/client100.png" -crop 200x90+545+170 +repage "$work/hero100.png"
convert "$work/client100.png" -crop 200x90+545+170 +repage -roll +10+0 "$work/hero100moved.png"
same=$(rmse hero200 hero100) moved=$(rmse hero100moved hero100)
echo "the hero at the limit: 200 % vs 100 % $same, 100 % vs 10 pixels off $moved"
less_than "$same" "$(awk -v m="$moved" 'BEGIN { print m / 2 }')" ||
    fail "the hero stops elsewhere at 200 % ($same vs $moved)"

# A left click on START, at its place at 200 %, brings the hero back; a
# right click on the house opens the context menu there.
convert "$work/client200.png" -crop 400x180+1090+340 +repage "$work/right-walked.png"
restarted() {
    shot 200-start
    crop 200-start "1490x1052+$x+$((y + bar))" start200
    convert "$work/start200.png" -crop 400x180+1090+340 +repage "$work/right-start.png"
    [[ $(rmse right-start right-walked) != 0 ]]
}
xdotool mousemove $((x + 2 * 30)) $((y + bar + 2 * (486 + 22))) click 1
within 10 restarted || fail "a click on START at 200 % did not restart"
crop 200-start "120x60+$((x + 805))+$((y + bar + 205))" nomenu
context_menu() {
    popup_shown "$pid" || return 1
    shot 200-menu
    crop 200-menu "120x60+$((x + 805))+$((y + bar + 205))" menu
    [[ $(rmse menu nomenu) != 0 ]]
}
xdotool mousemove $((x + 800)) $((y + bar + 200)) click 3
within 10 context_menu || fail "no context menu at a right click on the house at 200 %"
xdotool key Escape
no_popup() { ! popup_shown "$pid"; }
within 10 no_popup || fail "Escape did not close the context menu"

# 3. F11: the whole game fills the screen, centred on a plain border.
xdotool key F11
wait_size $screen_w $screen_h
shot full
scale=$(awk -v w=$screen_w -v h=$screen_h 'BEGIN { s = w / 745; t = h / 526; print (s < t ? s : t) }')
game_w=$(awk -v s="$scale" 'BEGIN { printf "%d", 745 * s }')
left=$(((screen_w - game_w) / 2))
[[ $(pixel full 3 $((screen_h / 2))) == 0,0,0 ]] || fail "no plain border left of the game"
[[ $(pixel full $((screen_w - 4)) $((screen_h / 2))) == 0,0,0 ]] || fail "no plain border on the right"
[[ $(pixel full $((left + 20)) $((screen_h / 2))) != 0,0,0 ]] || fail "the game does not start at $left"
[[ $(pixel full $((left + game_w - 20)) $((screen_h / 2))) != 0,0,0 ]] ||
    fail "the game does not reach $((left + game_w))"
[[ $(pixel full $((left - 6)) $((screen_h / 2))) == 0,0,0 ]] || fail "the game is not centred"
# Sharp there too: the house against its rasterisation at the full-screen
# scale, and against the 100 % picture scaled up.
scale=$(awk -v w=$screen_w -v h=$screen_h \
    'BEGIN { s = w / 745; t = h / 526; printf "%.17g", (s < t ? s : t) }')
# The part's place in the picture, and on the screen: the game's corner lies
# on the whole pixel left (and above) of the centre.
read -r rx ry pw ph gx gy < <(awk -v s="$scale" -v w=$screen_w -v h=$screen_h '
    function ceil(v) { return v == int(v) ? v : int(v) + 1 }
    BEGIN { rx = int(420 * s + 0.5); ry = int(20 * s + 0.5)
            printf "%d %d %d %d %d %d\n", rx, ry, int(300 * s), int(150 * s),
                int((w - ceil(745 * s)) / 2) + rx, int((h - ceil(526 * s)) / 2) + ry }')
QT_QPA_PLATFORM=offscreen "$bin/mrkuz-test-rasterise" :/art/scene/ImageDom.svg 745 486 "$scale" "$work/housef.png"
convert "$out/view-full.png" -crop "${pw}x${ph}+$gx+$gy" +repage "$work/partf.png"
convert "$work/housef.png" -crop "${pw}x${ph}+$rx+$ry" +repage "$work/sharpf.png"
convert "$work/house1.png" -crop 300x150+420+20 +repage -resize "${pw}x${ph}!" "$work/upscaledf.png"
sharp=$(rmse partf sharpf) upscaled=$(rmse partf upscaledf)
echo "full screen: difference to a rasterisation at its scale $sharp, to a scaled-up picture $upscaled"
less_than "$sharp" 0.02 || fail "the house in full screen is not rasterised at its scale ($sharp)"
less_than "$(awk -v s="$sharp" 'BEGIN { print 3 * s }')" "$upscaled" ||
    fail "the house in full screen looks no sharper than a scaled-up picture"
xdotool key F11
wait_size 1490 $((1052 + bar))
read -r x y _ _ < <(geometry)
[[ "$x $y" == "$x0 $y0" ]] || fail "out of full screen the window is at $x,$y, not $x0,$y0"

# 4. P stops the time bar and the hero; P again goes on; minimising pauses.
bar_at="400x30+$((x + 2 * 64))+$((y + bar + 2 * (486 + 8)))" # the time bar at 200 %
scene_at="1490x972+$x+$((y + bar))" # the scene alone, without the status bar
crop 200-start "$scene_at" unpaused
veiled() {
    shot paused-1
    crop paused-1 "$scene_at" p1
    [[ $(rmse p1 unpaused) != 0 ]]
}
xdotool key p
within 10 veiled || fail "the pause shows nothing"
press Left 3
sleep 2.2 # more than two ticks of the time bar, paused
shot paused-2
crop paused-1 "$bar_at" tb1 && crop paused-2 "$bar_at" tb2
[[ $(rmse tb1 tb2) == 0 ]] || fail "the time bar moved during the pause"
crop paused-2 "$scene_at" p2
[[ $(rmse p1 p2) == 0 ]] || fail "the hero moved during the pause"
resumed() {
    shot resumed
    crop resumed "$bar_at" tb3 && crop resumed "$scene_at" p3
    [[ $(rmse tb2 tb3) != 0 && $(rmse p2 p3) != 0 ]]
}
xdotool key p
press Left 3
within 10 resumed || fail "the time bar did not go on or the hero did not walk after the pause"
xdotool windowminimize --sync "$win"
sleep 0.5 # a moment minimised
xdotool windowactivate --sync "$win"
shot minimised
crop minimised "$bar_at" tb4
sleep 2.2 # more than two ticks of the time bar
shot minimised-2
crop minimised-2 "$bar_at" tb5
[[ $(rmse tb4 tb5) == 0 ]] || fail "minimising did not pause the game"
xdotool key Pause

# 5. F1 opens the description and Escape hides it.
xdotool key F1
dlg=$(timeout 10 xdotool search --sync --onlyvisible --name '^Opis Gry$' | head -n1) ||
    fail "F1 did not open the description"
xdotool windowactivate --sync "$dlg" 2>/dev/null || xdotool windowfocus --sync "$dlg"
xdotool key Escape
description_gone() { ! xdotool search --onlyvisible --name '^Opis Gry$' >/dev/null 2>&1; }
within 10 description_gone || fail "Escape left the description open"
running "$pid" || fail "the game ended"

# 6. The size chosen is the size of the next run; a damaged file: defaults.
quit_game
grep -q 'size=200' "$XDG_CONFIG_HOME/mrkuz/mrkuz.ini" || fail "the size was not kept"
start_game
wait_size 1490 $((1052 + bar))
quit_game
start_game --size 150
wait_size 1118 $((789 + bar))
quit_game
grep -q 'size=200' "$XDG_CONFIG_HOME/mrkuz/mrkuz.ini" || fail "--size changed the kept size"
head -c 3000 /dev/urandom >"$XDG_CONFIG_HOME/mrkuz/mrkuz.ini"
start_game
wait_size 745 $((526 + bar))
read -r x y _ _ < <(geometry)
[[ "$x $y" == "$x0 $y0" ]] || fail "with a damaged settings file the window is at $x,$y"
# A window the player moves is found there next time.
xdotool windowmove --sync "$win" 300 200
read -r mx my _ _ < <(geometry)
[[ "$mx $my" != "$x0 $y0" ]] || fail "the window could not be moved"
quit_game
start_game
read -r x y _ _ < <(geometry)
[[ "$x $y" == "$mx $my" ]] || fail "the moved window came back at $x,$y, not $mx,$my"
quit_game
start_game --fullscreen
wait_size $screen_w $screen_h
quit_game
echo "view in X: all cases passed"
