#!/usr/bin/env bash
# The accessibility bus goes away under a running game (killed, or stopped
# so that it never answers) while a client of the bus listens to it: the
# game says so at most once on stderr, not at every key, and goes on. On a
# private X server, D-Bus session and accessibility bus; the keys are real
# key presses (xdotool). A system where the bus cannot be installed skips
# the test (77).
#   lost-bus.sh BIN_DIR
set -euo pipefail
bin=$1

missing=()
for tool in /usr/libexec/at-spi-bus-launcher /usr/bin/dbus-run-session /usr/bin/dbus-send \
    /usr/bin/xvfb-run /usr/bin/xdotool /usr/bin/import /usr/bin/compare; do
    [[ -x $tool ]] || missing+=("$tool")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if ((${#missing[@]})); then
    if apt-cache show at-spi2-core python3-pyatspi >/dev/null 2>&1; then
        echo "FAIL: the accessibility bus can be installed here but is missing (${missing[*]}): run scripts/bootstrap" >&2
        exit 1
    fi
    echo "SKIP: the accessibility bus cannot be installed on this system (${missing[*]})"
    exit 77
fi

if [[ -z ${MRKUZ_LOST_BUS_INNER:-} ]]; then
    exec env MRKUZ_LOST_BUS_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" \
        dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
game= listener= launcher= a11y=
# Ends PIDs: told to, then killed should one not end within five seconds
# (the listener's main loop does not end on SIGTERM).
stop() {
    local p i
    for p in "$@"; do kill "$p" 2>/dev/null || true; done
    for p in "$@"; do
        for ((i = 0; i < 50; i++)); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
}
# Everything of a case, the accessibility bus woken first should it be stopped.
end_case() {
    if [[ -n $a11y ]]; then kill -CONT "$a11y" 2>/dev/null || true; fi
    stop $game $listener $a11y $launcher
    game= listener= launcher= a11y=
}
trap 'end_case; stop $(jobs -p); rm -rf "$work"' EXIT
trap 'exit 1' TERM INT HUP
passed=0
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/game.err ]] && { echo "--- the game's stderr:" >&2; head -n 20 "$work/game.err" >&2; }
    exit 1
}
ok() { echo "ok: $*"; passed=$((passed + 1)); }

export HOME=$work/home XDG_RUNTIME_DIR=$work/run LC_ALL=C.UTF-8 LANG=C.UTF-8
export XDG_CONFIG_HOME=$HOME/.config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# until SECONDS COMMAND...: whether COMMAND succeeds within SECONDS.
until_() {
    local i
    for ((i = 0; i < $1 * 10; i++)); do
        "${@:2}" && return 0
        sleep 0.1
    done
    return 1
}
changed() { # BEFORE.png PIXELS: whether the window now differs in more than PIXELS
    import -window "$win" "$work/now.png"
    local n
    n=$(compare -metric AE "$1" "$work/now.png" null: 2>&1 || true)
    [[ ${n%% *} =~ ^[0-9]+$ && ${n%% *} -gt $2 ]]
}
bridge_lines() { grep -c 'QSpiApplication::' "$work/game.err" || true; }

# case | how the bus goes
while IFS='|' read -r -u 3 name signal; do
    : >"$work/events"
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/launcher.err" &
    launcher=$!
    until_ 10 eval 'a11y=$(pgrep -P "$launcher" -x dbus-daemon)' ||
        fail "$name: the accessibility bus did not start: $(<"$work/launcher.err")"
    # A client that listens, as a screen reader does: the game's bridge
    # then sends it every key.
    /usr/bin/python3 -c '
import sys, pyatspi
out = open(sys.argv[1], "a", buffering=1)
def heard(event):
    app = event.host_application
    out.write("%s %s\n" % (event.type, app.name if app else "-"))
pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused", "window:activate")
out.write("listening\n")
pyatspi.Registry.start()' "$work/events" 2>"$work/listener.err" &
    listener=$!
    until_ 10 grep -q '^listening' "$work/events" ||
        fail "$name: the listener did not start: $(<"$work/listener.err")"
    dbus-send --session --type=method_call --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true

    (cd / && exec "$bin/mrkuz" >/dev/null 2>"$work/game.err") &
    game=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
        fail "$name: the main window did not appear"
    xdotool windowfocus --sync "$win"
    until_ 20 grep -Eqi 'mr ?kuz' "$work/events" ||
        fail "$name: the listener heard nothing of the game: $(<"$work/events") $(<"$work/listener.err")"

    kill -s "$signal" "$a11y"
    # Fifty keys the game has no use for, then P: once the pause's veil
    # shows, every key before it has been through the bridge.
    for ((i = 0; i < 50; i++)); do xdotool key --delay 20 x; done
    import -window "$win" "$work/before.png"
    pixels=$(identify -format '%[fx:w*h]' "$work/before.png")
    xdotool key p
    until_ 30 changed "$work/before.png" $((pixels / 3)) ||
        fail "$name: P showed no veil after the keys"
    kill -0 "$game" 2>/dev/null || fail "$name: the game ended"
    lines=$(bridge_lines)
    ((lines <= 1)) || fail "$name: $lines lines from the bridge for 51 keys"
    ok "$name: $lines line from the bridge for 51 keys, the game goes on"
    end_case
done 3<<EOF
the accessibility bus killed|TERM
the accessibility bus stopped|STOP
EOF

echo "lost accessibility bus: $passed passed, 0 failed"
