#!/usr/bin/env bash
# The built game started as a hostile or unlucky player would start it, on a
# virtual X server, played with real key presses (xdotool): a sound server
# that never answers, cue files that are huge in sound or in size, no
# standard error, few file descriptors, a screen of 8 bits a pixel; a session
# bus or a display that never answers, threads that cannot start, a sound
# server killed in the middle of a cue, an SDL that never finishes loading,
# quit signals, absurd scale factors and an output that cannot be written.
#   hostile-start.sh BIN_DIR
# Times are checked loosely: "at once" here means well before the half
# minute a wedged sound server used to cost.
set -euo pipefail
bin=$1
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_HOSTILE_INNER:-} ]]; then
    exec env MRKUZ_HOSTILE_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
trap 'end_all; rm -rf "$work"' EXIT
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
    within 10 no_box || fail "$1: the error box stayed after OK"
}
no_box() { ! xdotool search --onlyvisible --name '^MrKuz$' >/dev/null 2>&1; }

# Whether the window's picture changes from `$1` (a screenshot) within ten
# seconds.
changes_from() {
    local n start=$SECONDS
    while ((SECONDS - start < 10)); do
        import -window "$win" "$work/now.png"
        n=$(compare -metric AE "$1" "$work/now.png" null: 2>&1 || true)
        if [[ ${n%% *} =~ ^[0-9]+$ && ${n%% *} -gt ${2:-0} ]]; then return 0; fi
        sleep 0.2
    done
    return 1
}

# P lays the pause's veil over the window (most of its pixels change) and P
# again lifts it.
pauses() {
    import -window "$win" "$work/playing.png"
    local pixels
    pixels=$(identify -format '%[fx:w*h]' "$work/playing.png")
    xdotool key p
    changes_from "$work/playing.png" $((pixels / 3)) || fail "$1: P showed no veil"
    still_picture "$win" "$work/veiled.png" || fail "$1: the veil did not hold still"
    xdotool key p
    changes_from "$work/veiled.png" $((pixels / 3)) || fail "$1: P again left the veil"
}

# The hero walks, and P then shows the veil.
walks_and_pauses() {
    import -window "$win" "$work/standing.png"
    press Right 6
    changes_from "$work/standing.png" || fail "$1: the hero did not walk"
    still_picture "$win" "$work/walked.png" || fail "$1: the hero did not stop"
    pauses "$1"
}

peak_kb() { awk '/VmHWM/ { print $2 }' "/proc/$1/status"; }

stop_game() {
    kill "$pid" 2>/dev/null || true
    within 20 gone "$pid" || fail "the game did not end at SIGTERM"
    wait "$pid" 2>/dev/null || true
}

# 1. A sound server that takes connections and never answers.
sock=$work/pulse.sock
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1]); s.listen(16)
open(sys.argv[1] + ".ready", "w").close()
time.sleep(3600)' "$sock" &
within 10 test -e "$sock.ready" || fail "the silent sound server did not start"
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

# 6. A session bus or a display that takes the connection and never
#    answers: the window all the same, or one line and status 1, within
#    five seconds, from the game and from mrkuz-replay --window; the
#    display on a unix socket or over TCP, the platform named in any case.
silent_socket() { # PATH: a socket that accepts and never reads
    python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1]); s.listen(16)
open(sys.argv[1] + ".ready", "w").close()
time.sleep(3600)' "$1" &
    within 10 test -e "$1.ready" || fail "the silent socket $1 did not start"
}
# An X server over TCP on 127.0.0.1 that accepts and never answers, on the
# first free display from 57 (port 6057) on; its number goes to $1.
silent_tcp_display() {
    python3 -c '
import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
for n in range(57, 100):
    try:
        s.bind(("127.0.0.1", 6000 + n)); break
    except OSError:
        pass
s.listen(16)
open(sys.argv[1], "w").write("%d\n" % n)
held = []
while True:
    held.append(s.accept())' "$1" &
    within 10 test -s "$1" || fail "the silent TCP display did not start"
}
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid"
bus=$(head -n1 "$work/bus.address")
bus_pid=$(head -n1 "$work/bus.pid")
silent_socket "$work/silent.bus"
mkdir -m 700 "$work/runtime"
silent_socket "$work/runtime/wayland-silent"
for n in $(seq 7400 7430); do [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break; done
silent_socket "/tmp/.X11-unix/X$n"
trap 'kill -CONT "$bus_pid" 2>/dev/null || true; end_all "$bus_pid"; rm -f "/tmp/.X11-unix/X'"$n"'"*; rm -rf "$work"' EXIT
silent_tcp_display "$work/tcp.display"
tcp=$(<"$work/tcp.display")
kill -STOP "$bus_pid"
dir=$(game_dir wedged-outside with-sound)
silent_wayland="XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=wayland-silent"
wayland_session="-u QT_QPA_PLATFORM -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP XDG_SESSION_TYPE=wayland"
# case | program | environment | what shows
while IFS='|' read -r name program environment shows; do
    run=("$dir/mrkuz")
    [[ $program == replay ]] && run=("$bin/mrkuz-replay" --window)
    started=$SECONDS
    if [[ $shows == window ]]; then
        (cd / && exec env $environment "${run[@]}" >"$work/outside.out" 2>"$work/outside.err") &
        pid=$!
        wait_window "$name"
        ((SECONDS - started <= 5)) || fail "$name: the window took $((SECONDS - started)) s"
        grep -q 'does not answer' "$work/outside.err" || fail "$name: no word: $(<"$work/outside.err")"
        stop_game
    else
        status=0
        (cd / && exec timeout -k 2 10 env $environment "${run[@]}" </dev/null \
            >"$work/outside.out" 2>"$work/outside.err") || status=$?
        [[ $status != 124 && $status != 137 ]] ||
            fail "$name: still starting after 10 s, with '$(<"$work/outside.err")'"
        ((SECONDS - started <= 5)) || fail "$name: the line took $((SECONDS - started)) s"
        [[ $status == 1 && $(wc -l <"$work/outside.err") == 1 ]] ||
            fail "$name: status $status, '$(<"$work/outside.err")'"
        grep -q "^${run[0]##*/}: cannot open .*does not answer" "$work/outside.err" ||
            fail "$name: $(<"$work/outside.err")"
    fi
    ok "$name: $(head -n1 "$work/outside.err")"
done <<EOF2
a stopped session bus|game|DBUS_SESSION_BUS_ADDRESS=$bus|window
a session bus that never reads|game|DBUS_SESSION_BUS_ADDRESS=unix:path=$work/silent.bus|window
an X display that never answers|game|DISPLAY=:$n|line
a Wayland display that never answers|game|QT_QPA_PLATFORM=wayland $silent_wayland|line
an X display over TCP that never answers, as localhost|game|DISPLAY=localhost:$tcp|line
an X display over TCP that never answers, as 127.0.0.1|game|DISPLAY=127.0.0.1:$tcp.0|line
QT_QPA_PLATFORM=XCB and an X display that never answers|game|QT_QPA_PLATFORM=XCB DISPLAY=:$n|line
QT_QPA_PLATFORM=Wayland and a compositor that never answers|game|QT_QPA_PLATFORM=Wayland $silent_wayland|line
a compositor that never answers before a good X display|game|QT_QPA_PLATFORM=wayland;xcb $silent_wayland|line
a Wayland session whose compositor never answers|game|$wayland_session $silent_wayland|line
mrkuz-replay --window and an X display that never answers|replay|DISPLAY=:$n|line
mrkuz-replay --window and an X display over TCP that never answers|replay|DISPLAY=localhost:$tcp|line
mrkuz-replay --window and QT_QPA_PLATFORM=Wayland, a compositor that never answers|replay|QT_QPA_PLATFORM=Wayland $silent_wayland|line
EOF2
kill -CONT "$bus_pid"

# 7. Threads that cannot start: little address space with a session bus,
#    and few processes for a user (root is not held to that limit, so the
#    game runs as nobody there). The hero walks and P shows the veil.
chmod 755 "$work"
cp "$XAUTHORITY" "$work/xauth" && chmod 644 "$work/xauth"
as_player=()
if ((EUID == 0)); then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/nonexistent)
fi
dir=$(game_dir few-threads with-sound)
chmod -R a+rX "$dir"
while IFS='|' read -r name limit who; do
    runner=()
    [[ $who == player ]] && runner=("${as_player[@]}")
    (cd / && ulimit $limit && DBUS_SESSION_BUS_ADDRESS=$bus XAUTHORITY=$work/xauth \
        exec "${runner[@]}" "$dir/mrkuz" >"$work/threads.log" 2>&1) &
    pid=$!
    wait_window "$name"
    walks_and_pauses "$name"
    kill -0 "$pid" 2>/dev/null || { cat "$work/threads.log" >&2; fail "$name: the game ended"; }
    stop_game
    ok "$name: the hero walks and P shows the veil"
done < <(
    # (Sanitizer builds reserve address space of their own; a limit on it
    # breaks them.)
    [[ $(ldd "$bin/mrkuz") == *libasan* ]] || echo 'ulimit -v 300 MB|-v 307200|root'
    echo 'ulimit -u 12|-u 12|player'
)

# Too few processes for the toolkit's own threads: one line and status 1,
# never a window that waits for good.
status=0
(cd / && ulimit -u 3 && XAUTHORITY=$work/xauth exec "${as_player[@]}" "$dir/mrkuz" \
    >"$work/threads.out" 2>"$work/threads.err") || status=$?
[[ $status == 1 ]] && grep -q '^mrkuz: only [0-9]* more threads can be started' "$work/threads.err" ||
    fail "ulimit -u 3: status $status, '$(<"$work/threads.err")'"
ok "ulimit -u 3: '$(grep '^mrkuz:' "$work/threads.err")'"

# 8. A real sound server killed in the middle of a cue and started again:
#    the next cue reaches it.
pulse_home=$work/pulse-home
mkdir -p "$pulse_home" "$work/pulse-run" && chmod 700 "$work/pulse-run"
echo "autospawn = no" >"$work/pulse-client.conf"
pulse_env=(HOME=$pulse_home XDG_RUNTIME_DIR=$work/pulse-run PULSE_CLIENTCONFIG=$work/pulse-client.conf)
start_pulse() {
    env "${pulse_env[@]}" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=yes \
        -L module-null-sink -L "module-native-protocol-unix socket=$work/pulse.native auth-anonymous=1" \
        -L module-cli-protocol-unix --log-target=stderr --log-level=error 2>>"$work/pulse.log" &
    pulse=$!
    within 20 pulse_answers || fail "pulseaudio did not start: $(<"$work/pulse.log")"
}
pulse_answers() { env "${pulse_env[@]}" pacmd list-sinks >/dev/null 2>&1; }
# Waits up to ten seconds for the game's stream on the server.
heard() { within 10 stream_on_server; }
stream_on_server() { env "${pulse_env[@]}" pacmd list-sink-inputs 2>/dev/null | grep -q '^ *index:'; }
start_pulse
dir=$(game_dir restarted-server with-sound)
(cd / && exec env PULSE_SERVER=unix:$work/pulse.native PULSE_CLIENTCONFIG=$work/pulse-client.conf \
    SDL_AUDIODRIVER=pulseaudio "$dir/mrkuz" >"$work/restart.log" 2>&1) &
pid=$!
wait_window "a restarted sound server"
walk_to_the_computer
heard || fail "a restarted sound server: the first cue never reached the server"
kill -KILL "$pulse"
wait "$pulse" 2>/dev/null || true
xdotool key Right # a cue while the server is away (a step at the computer repeats it)
sleep 0.3 # the game's moment to find no server
start_pulse
sleep 1 # past the game's first retry of an output it could not open (half a second)
xdotool key Right
heard || { cat "$work/restart.log" >&2; fail "a restarted sound server: the next cue is not heard"; }
kill -0 "$pid" 2>/dev/null || fail "a restarted sound server: the game ended"
# Ctrl+Q with the output open: a clean end (in a sanitizer build: no leak).
status=0
xdotool key ctrl+q
within 30 gone "$pid" || fail "a restarted sound server: Ctrl+Q did not end the game"
wait "$pid" || status=$?
[[ $status == 0 ]] || { cat "$work/restart.log" >&2; fail "a restarted sound server: Ctrl+Q ends with $status"; }
kill "$pulse" 2>/dev/null || true
ok "a sound server killed mid-cue and started again: the next cue reaches it"

# 9. SIGTERM, SIGINT and SIGHUP end the game as Ctrl+Q does: a window the
#    player moved comes back there next time; the game dies of the signal.
place() { # -> "X Y" of the window
    xdotool getwindowgeometry --shell "$win" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }'
}
dir=$(game_dir signals)
step=0
for signal in TERM INT HUP; do
    step=$((step + 1))
    export XDG_CONFIG_HOME=$work/config-$signal
    (cd / && exec "$dir/mrkuz" >"$work/signal.log" 2>&1) &
    pid=$!
    wait_window "SIG$signal"
    xdotool windowmove --sync "$win" $((100 + 40 * step)) $((90 + 30 * step))
    moved=$(place)
    # A step of the hero on the screen: the game has had the move, which X
    # sent it before the key.
    import -window "$win" "$work/standing.png"
    xdotool key Right
    changes_from "$work/standing.png" || fail "SIG$signal: the hero did not walk after the move"
    status=0
    kill -s "$signal" "$pid"
    within 20 gone "$pid" || fail "SIG$signal: the game did not end"
    wait "$pid" || status=$?
    [[ $status == $((128 + $(kill -l "$signal"))) ]] || fail "SIG$signal: exit status $status"
    (cd / && exec "$dir/mrkuz" >"$work/signal.log" 2>&1) &
    pid=$!
    wait_window "SIG$signal, again"
    [[ $(place) == "$moved" ]] || fail "SIG$signal: the window came back at $(place), not $moved"
    stop_game
    unset XDG_CONFIG_HOME
    ok "SIG$signal: the moved window comes back at $moved"
done

# 10. The player's odd settings and outputs: absurd scale factors give the
#     window at its size with one line; an SDL whose loading never ends
#     keeps neither the window nor the hero; --version into a full disk
#     fails.
dir=$(game_dir scaled with-sound)
for factor in QT_SCALE_FACTOR=100 QT_SCALE_FACTOR=nan QT_SCREEN_SCALE_FACTORS=50; do
    (cd / && exec env "$factor" "$dir/mrkuz" >"$work/scale.out" 2>"$work/scale.err") &
    pid=$!
    wait_window "$factor"
    read -r width height < <(xdotool getwindowgeometry --shell "$win" |
        awk -F= '/^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 } END { print w, h }')
    ((width < 1024 && height < 768)) || fail "$factor: a window of ${width}x$height"
    stop_game
    grep -q "^mrkuz: ${factor%%=*}='${factor#*=}' is ignored" "$work/scale.err" ||
        fail "$factor: $(<"$work/scale.err")"
    ok "$factor: a window of ${width}x$height and '$(head -n1 "$work/scale.err")'"
done

dir=$(game_dir stuck-sdl with-sound)
mkdir "$dir/lib"
printf '#include <unistd.h>\n__attribute__((constructor)) static void never(void) { for (;;) pause(); }\n' |
    cc -shared -fPIC -x c -o "$dir/lib/libSDL2-2.0.so.0" -
(cd / && LD_LIBRARY_PATH=$dir/lib exec "$dir/mrkuz" >"$work/stuck.log" 2>&1) &
pid=$!
wait_window "an SDL that never loads"
walk_to_the_computer
expect_box "an SDL that never loads" # the hero walked to the computer for it
pauses "an SDL that never loads"
kill -0 "$pid" 2>/dev/null || fail "an SDL that never loads: the game ended"
stop_game
ok "an SDL whose loading never ends: the hero walks to the computer, one box, P shows the veil"

# A stack too small for the window (ulimit -s sets the hard limit too): one
# line and status 1, not a crash.
status=0
(cd / && ulimit -s 64 && exec "$bin/mrkuz" >"$work/stack.out" 2>"$work/stack.err") || status=$?
[[ $status == 1 && $(wc -l <"$work/stack.err") == 1 ]] &&
    grep -q '^mrkuz: a stack of 64 KiB is too small' "$work/stack.err" ||
    fail "ulimit -s 64: status $status, '$(<"$work/stack.err")'"
ok "ulimit -s 64: '$(<"$work/stack.err")'"

for option in --version --help; do
    status=0
    "$bin/mrkuz" "$option" >/dev/full 2>"$work/full.err" || status=$?
    [[ $status != 0 && $(<"$work/full.err") == "mrkuz: cannot write to standard output"* ]] ||
        fail "$option into /dev/full: status $status, '$(<"$work/full.err")'"
    ok "$option into /dev/full: status $status, '$(<"$work/full.err")'"
done

echo "hostile start: $passed passed, 0 failed"
