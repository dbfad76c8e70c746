#!/usr/bin/env bash
# A key storm on the real game window: thousands of key presses as fast as X
# delivers them (every kind of key, held keys, several held at once), then a
# check that the game is alive, still takes the focus, still walks the hero
# on a later key, shows no error box and quits cleanly from its menu.
#   key-storm.sh BIN_DIR OUT_DIR [MAX_GROWTH_KIB]
# MAX_GROWTH_KIB bounds the growth of the game's resident size over the storm
# (0: report it only, as for a sanitizer build, whose quarantine only grows).
# Starts its own X server when there is no DISPLAY.
set -euo pipefail
bin=$1 out=$2 max_growth=${3:-8192}
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_STORM_INNER:-} ]]; then
    exec env MRKUZ_STORM_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
mkdir -p "$out"
work=$(mktemp -d)
# The game keeps its settings in the scratch folder, never in the user's.
export XDG_CONFIG_HOME=$work/config
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/waits.sh"
source "$here/../support/quit-from-the-menu.sh"
trap 'end_all; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/log ]] && { echo "--- the game's output:" >&2; tail -n 40 "$work/log" >&2; }
    exit 1
}
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
alive() { running "$pid"; }

mkdir "$work/game" && cp -r "$bin/mrkuz" "$bin/SOUND" "$work/game/"
(cd / && exec "$work/game/mrkuz" >"$work/log" 2>&1) &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
    fail "the main window did not appear"
xdotool windowfocus --sync "$win"
within 30 drawn "$win" "$work/drawn.png" || fail "the main window was not drawn"
# What the game keeps by design for the keys of the storm is there before the
# memory is first read: its pictures at every size of the view and in full
# screen (the keypad's + up to the largest size that fits, and F11), and the
# dialogs (F1) at each of those sizes, since a dialog comes at the game's size
# with its pictures rasterised for it; three times, as the storm changes sizes
# many times and the heap takes the pictures of each size anew. The storm then
# measures what it adds on top: a leak, not a cache filling.
size_now() { xdotool getwindowgeometry "$win" | awk '/Geometry:/ { print $2 }'; }
# The view has taken the size the key asked for: the window's size has not
# changed for half a second.
size_kept() {
    local a b
    a=$(size_now)
    sleep 0.5 # how long a size must hold
    b=$(size_now)
    [[ $a == "$b" ]]
}
description_shown() { xdotool search --onlyvisible --name '^Opis Gry$' >/dev/null 2>&1; }
description_gone() { ! description_shown; }
for _ in 1 2 3; do
    for size in KP_Add KP_Add KP_Add F11 F11 F11 F11 ctrl+0; do
        # (the dialog is opened once the view has taken its new scale)
        xdotool key "$size"
        within 20 size_kept || fail "the window's size did not settle after $size"
        xdotool key F1
        within 20 description_shown || fail "F1 did not open the description"
        xdotool key Escape
        within 20 description_gone || fail "Escape did not close the description"
        xdotool windowfocus --sync "$win"
    done
done
xdotool windowfocus --sync "$win"
within 30 still_picture "$win" "$work/warm.png" || fail "the window did not hold still after the warm-up"
rss_before=$(rss)

# The scene is the window's top 745 x 486 under the menu bar; the status bar
# below it has the running clock, so only the scene is compared.
scene=745x440+0+40
shot() { import -window "$win" "$out/$1.png"; }
same() { # A B: are the two shots' scenes alike? (ImageMagick's policy here
    # refuses /dev/fd paths, so the crops go through files.)
    local n
    convert "$out/$1.png" -crop "$scene" +repage "$work/a.png"
    convert "$out/$2.png" -crop "$scene" +repage "$work/b.png"
    n=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
    [[ $n =~ ^[0-9.e+]+ ]] || fail "cannot compare $1 with $2: $n"
    [[ ${n%% *} == 0 ]]
}

# The keys a player can hit, less those that take the keys away from the
# game by design: Alt and F10 open the menu bar, the Menu key the popup menu.
keys=(Right Left Up Down space Return Tab BackSpace Escape Home End Prior Next Insert Delete
    F1 F2 F3 F4 F5 F6 F7 F8 F9 F11 F12 Shift_L Shift_R Control_L Control_R Caps_Lock
    KP_0 KP_1 KP_5 KP_Enter KP_Add minus equal bracketleft semicolon apostrophe comma period
    slash backslash grave)
for c in {a..z} {0..9}; do keys+=("$c"); done
RANDOM=2024
events=0

# 1. Bursts of single presses as fast as X takes them: mostly walking keys.
for burst in {1..10}; do
    list=()
    for ((i = 0; i < 600; i++)); do
        if ((RANDOM % 3)); then list+=("${keys[RANDOM % 5]}"); else list+=("${keys[RANDOM % ${#keys[@]}]}"); fi
    done
    xdotool key --delay 0 "${list[@]}"
    events=$((events + ${#list[@]}))
    alive || fail "the game died in burst $burst"
done

# 2. Every key once, with Shift and Ctrl held around some of them.
xdotool key --delay 0 "${keys[@]}" shift+Right ctrl+Left shift+space ctrl+Up shift+ctrl+Down
events=$((events + ${#keys[@]} + 5))

# 3. Held keys: each walking key held while X repeats it, then several at once
# (the holds are timed: they are what is tried).
for k in Right Left Up Down space Right; do
    xdotool keydown "$k"; sleep 0.6; xdotool keyup "$k"
    events=$((events + 1))
done
xdotool keydown Right keydown Left keydown space
sleep 0.8
xdotool keyup space keyup Left keyup Right
events=$((events + 3))

# 4. Presses and releases interleaved, with no delay at all.
chain=()
for ((i = 0; i < 400; i++)); do
    k=${keys[RANDOM % 5]}
    chain+=(keydown --delay 0 "$k" keyup --delay 0 "$k")
done
xdotool "${chain[@]}"
events=$((events + 400))

alive || fail "the game died in the storm"
timeout 20 xdotool windowfocus --sync "$win" || fail "the window no longer takes the focus"
# The storm's keypad + may have left the game larger, with its pictures
# rasterised for that size: back to 100 %, where the memory was first read.
xdotool key ctrl+0

# Let the game work through what X has queued: the scene stops changing.
shot settled-a
for ((i = 0; i < 40; i++)); do
    sleep 0.5
    shot settled-b
    if same settled-a settled-b; then break; fi
    cp "$out/settled-b.png" "$out/settled-a.png"
done
same settled-a settled-b || fail "the scene kept changing 20 s after the storm"
rss_after=$(rss)

# A later key still moves the hero: right, or left where he stands at the
# right-hand limit.
shot storm-after
walked_from() { shot "$2" && ! same "$1" "$2"; } # A B
for ((i = 0; i < 5; i++)); do xdotool key --delay 30 Right; done
if ! within 10 walked_from storm-after storm-right; then
    for ((i = 0; i < 5; i++)); do xdotool key --delay 30 Left; done
    within 10 walked_from storm-right storm-left || fail "neither Right nor Left moves the hero after the storm"
fi
if xdotool search --onlyvisible --name '^MrKuz$' >/dev/null 2>&1; then
    import -window root "$out/storm-error-box.png"
    fail "an error box appeared"
fi

growth=$((rss_after - rss_before))
echo "storm: $events key events; VmRSS before ${rss_before} KiB, after ${rss_after} KiB (${growth} KiB)"
if ((max_growth > 0 && growth > max_growth)); then
    fail "the game's resident size grew by ${growth} KiB in the storm (more than ${max_growth})"
fi

# The game quits from its menu (Gra, Zakończ) and exits cleanly.
quit_from_the_menu "$pid"
if grep -q 'ERROR: \(Address\|Leak\)Sanitizer\|runtime error:' "$work/log"; then fail "a sanitizer spoke"; fi
echo "storm: the game quit cleanly"
