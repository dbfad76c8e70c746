#!/usr/bin/env bash
# The built game started as a hostile or unlucky player would start it, on a
# virtual X server, played with real key presses (xdotool): a sound server
# that never answers, cue files that are huge in sound or in size, no
# standard error, few file descriptors, and a screen of 8 bits a pixel.
#   hostile-start.sh BIN_DIR
# Times are checked loosely: "at once" here means well before the half
# minute a wedged sound server used to cost.
set -euo pipefail
bin=$1
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_HOSTILE_INNER:-} ]]; then
    exec env MRKUZ_HOSTILE_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
passed=0
fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; passed=$((passed + 1)); }

game_dir() { # NAME [with-sound] -> a folder holding the game (and its sounds)
    mkdir "$work/$1"
    cp "$bin/mrkuz" "$work/$1/"
    if [[ ${2:-} == with-sound ]]; then cp -r "$bin/SOUND" "$work/$1/"; fi
    echo "$work/$1"
}

wait_window() { # -> sets win
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
        fail "$1: the main window did not appear"
    xdotool windowfocus --sync "$win"
}

press() { for ((i = 0; i < $2; i++)); do xdotool key --delay 20 "$1"; done; }

walk_to_the_computer() {
    press Right 12
    press Up 1
    press Right 18
    press Up 1
    press Right 13
}

# Waits up to ten seconds for the error box; answers it with OK.
expect_box() {
    local box
    box=$(timeout 10 xdotool search --sync --onlyvisible --name '^MrKuz$' | head -n1) ||
        fail "$1: no error box"
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
}

peak_kb() { awk '/VmHWM/ { print $2 }' "/proc/$1/status"; }

stop_game() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }

# 1. A sound server that takes connections and never answers.
sock=$work/pulse.sock
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1]); s.listen(16)
open(sys.argv[1] + ".ready", "w").close()
time.sleep(3600)' "$sock" &
for _ in $(seq 100); do [[ -e $sock.ready ]] && break; sleep 0.05; done
[[ -e $sock.ready ]] || fail "the silent sound server did not start"
dir=$(game_dir wedged with-sound)
(cd / && PULSE_SERVER=unix:$sock SDL_AUDIODRIVER=pulseaudio exec "$dir/mrkuz" >"$work/wedged.log" 2>&1) &
pid=$!
wait_window "wedged sound server"
shown=$SECONDS
import -window "$win" "$work/before.png"
press Right 12
moved=
while ((SECONDS - shown < 10)); do
    import -window "$win" "$work/after.png"
    n=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
    if [[ ${n%% *} =~ ^[0-9]+$ && ${n%% *} != 0 ]]; then moved=1; break; fi
    sleep 0.2
done
[[ -n $moved ]] || fail "wedged sound server: the hero did not walk within 10 s of the first frame"
kill -0 "$pid" 2>/dev/null || fail "wedged sound server: the game ended"
stop_game
ok "a sound server that never answers: the hero walks at once"

# 2. Cue files that would swell the game: refused with the box, the game
#    stays small and goes on.
make_cue() { # KIND PATH
    case $1 in
    one-hertz) python3 -c '
import struct, sys
data = b"\x80" * 20000
sys.stdout.buffer.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
    struct.pack("<IHHIIHH", 16, 1, 1, 1, 1, 1, 8) + b"data" + struct.pack("<I", len(data)) + data)' >"$2" ;;
    sparse) cp "$bin/SOUND/1.wav" "$2" && truncate -s 2G "$2" ;;
    esac
}
for kind in one-hertz sparse; do
    dir=$(game_dir "$kind" with-sound)
    make_cue "$kind" "$dir/SOUND/1.wav"
    (cd / && exec "$dir/mrkuz" >"$work/$kind.log" 2>&1) &
    pid=$!
    wait_window "$kind cue"
    walk_to_the_computer
    expect_box "$kind cue"
    peak=$(peak_kb "$pid")
    ((peak < 200 * 1024)) || fail "$kind cue: the game grew to $peak kB"
    kill -0 "$pid" 2>/dev/null || fail "$kind cue: the game ended"
    stop_game
    ok "a $kind cue: one box, peak $((peak / 1024)) MiB"
done

# 3. No standard error at all.
dir=$(game_dir no-stderr with-sound)
(cd / && exec "$dir/mrkuz" 2>&- >/dev/null) &
pid=$!
wait_window "no standard error"
stop_game
ok "started with standard error closed: the window appears"

# 4. Sixteen descriptors, soft and hard: the window, and the box for a
#    missing sound folder, twice.
dir=$(game_dir few-descriptors)
(cd / && ulimit -n 16 && exec "$dir/mrkuz" >"$work/few.log" 2>&1) &
pid=$!
wait_window "ulimit -n 16"
walk_to_the_computer
expect_box "ulimit -n 16"
press Right 1
expect_box "ulimit -n 16, again"
kill -0 "$pid" 2>/dev/null || { cat "$work/few.log" >&2; fail "ulimit -n 16: the game ended"; }
stop_game
ok "under ulimit -n 16: the window and the box, twice"

# 5. A screen of 8 bits a pixel: one clear line and exit status 1.
dir=$(game_dir shallow with-sound)
status=0
timeout 30 xvfb-run -a -s "-screen 0 1024x768x8" "$dir/mrkuz" >"$work/shallow.out" 2>"$work/shallow.err" || status=$?
[[ $status == 1 ]] || { cat "$work/shallow.err" >&2; fail "8-bit screen: exit status $status, not 1"; }
grep -q 'bits a pixel' "$work/shallow.err" || { cat "$work/shallow.err" >&2; fail "8-bit screen: no word to the player"; }
ok "an 8-bit screen: $(grep 'bits a pixel' "$work/shallow.err")"

echo "hostile start: $passed passed, 0 failed"
