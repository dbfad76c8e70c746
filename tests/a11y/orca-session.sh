#!/usr/bin/env bash
# Sourced by the Orca tests: the real Orca screen reader, started headless on
# a private X server, D-Bus session and accessibility bus, with its speech
# sent to a null sound device, and the built game started under it and
# focused. What Orca says is read from the lines "SPEECH OUTPUT: '...'" of
# its debug log ($log). The test script is run again inside the X server and
# the bus; a system where Orca cannot be installed skips the test (77).
#   source orca-session.sh BIN_DIR   (from a script run as SCRIPT BIN_DIR)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bin=$1

missing=()
for tool in /usr/bin/orca /usr/bin/speech-dispatcher /usr/libexec/at-spi-bus-launcher \
    /usr/bin/dbus-run-session /usr/bin/xvfb-run /usr/bin/xdotool; do
    [[ -x $tool ]] || missing+=("$tool")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if ((${#missing[@]})); then
    if apt-cache show orca speech-dispatcher-espeak-ng python3-pyatspi >/dev/null 2>&1; then
        echo "FAIL: Orca can be installed here but is missing (${missing[*]}): run scripts/bootstrap" >&2
        exit 1
    fi
    echo "SKIP: Orca and its speech packages cannot be installed on this system (${missing[*]})"
    exit 77
fi

if [[ -z ${MRKUZ_ORCA_INNER:-} ]]; then
    exec env MRKUZ_ORCA_INNER=1 xvfb-run -a -s "-screen 0 1600x1200x24" \
        dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
source "$here/../support/waits.sh"
# threads PID: what each thread of a process is doing (its name, state and
# the kernel function it waits in), and where, when gdb is at hand.
threads() {
    local t
    for t in /proc/"$1"/task/*; do
        echo "  $(cat "$t/comm" 2>/dev/null): $(awk '{ print $3 }' "$t/stat" 2>/dev/null)" \
            "$(cat "$t/wchan" 2>/dev/null)"
    done
    if command -v gdb >/dev/null; then
        timeout 60 gdb -q -batch -p "$1" -ex 'thread apply all bt 25' 2>&1 | grep -E '^(#|Thread)'
    fi
}
# The game and Orca go first, then the speech server and the bus they used.
# One that does not end in time once told to (the game 10 s; Orca, which
# takes its leave of the speech server first, 30 s on a loaded machine) is
# shown and killed: the test fails rather than waiting for good.
stop() {
    local status=$? p seconds
    for p in ${game:-} ${orca:-}; do kill "$p" 2>/dev/null || true; done
    for p in ${game:-} ${orca:-}; do
        seconds=10
        [[ $p == "${orca:-}" ]] && seconds=30
        if ! within "$seconds" gone "$p"; then
            echo "FAIL: $(cat "/proc/$p/comm") did not end when told to; its threads:" >&2
            threads "$p" >&2
            kill -KILL "$p" 2>/dev/null || true
            status=1
        fi
        wait "$p" 2>/dev/null || true
    done
    end_all
    rm -rf "$work"
    exit "$status"
}
trap stop EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- what Orca said:" >&2
    grep -a 'SPEECH OUTPUT' "$log" >&2 || true
    if [[ -n ${game:-} ]] && kill -0 "$game" 2>/dev/null; then
        echo "--- the game's threads:" >&2
        threads "$game" >&2
    fi
    [[ -s $work/game.log ]] && { echo "--- the game's output:" >&2; tail -n 20 "$work/game.log" >&2; }
    exit 1
}

# A home of its own: Orca's settings, speech-dispatcher's socket.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run LC_ALL=C.UTF-8 LANG=C.UTF-8
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR/speech-dispatcher"
chmod 700 "$XDG_RUNTIME_DIR"
log=$work/orca.log
: >"$log"

# Speech through eSpeak NG to ALSA's null device: with no sound server the
# default output would hang after the first utterance. The server is this
# script's: nothing spawns another one.
speechd=$XDG_CONFIG_HOME/speech-dispatcher
mkdir -p "$XDG_CONFIG_HOME"
cp -r /etc/speech-dispatcher "$speechd"
cat >>"$speechd/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DisableAutoSpawn
CONF
speech-dispatcher -s -t 0 -C "$speechd" -L "$work" \
    -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" &
/usr/libexec/at-spi-bus-launcher --launch-immediately &
/usr/bin/python3 "$here/run-orca.py" --debug --debug-file="$log" >"$work/orca.out" 2>&1 &
orca=$!

lines() { wc -l <"$log"; }
# (grep reads all it is given: one that stopped at the first match would
# leave tail writing into a closed pipe, a failure under pipefail.)
# in_log SINCE SECONDS GREP-ARGS...: do lines after line SINCE of Orca's log
# match, within SECONDS?
in_log() {
    local since=$1 wait=$2
    shift 2
    within "$wait" said_since "$since" "$@"
}
said_since() { tail -n +"$(($1 + 1))" "$log" | grep -a "${@:2}" >/dev/null; } # SINCE GREP-ARGS...
# heard SINCE TEXT [SECONDS]: did Orca say something starting with TEXT after
# line SINCE of its log, within SECONDS?
heard() { in_log "$1" "${3:-10}" -F "SPEECH OUTPUT: '$2"; }
heard_like() { in_log "$1" "${3:-10}" -E "SPEECH OUTPUT: '$2"; } # SINCE REGEX [SECONDS]
# heard_text SINCE TEXT [SECONDS]: TEXT anywhere in what Orca said (an
# utterance of several lines included).
heard_text() { in_log "$1" "${3:-10}" -F "$2"; }
press() { # KEY TIMES
    local i
    for ((i = 0; i < $2; i++)); do xdotool key --delay 20 "$1"; done
}

heard 0 'Screen reader on.' 30 || fail "Orca did not start (see $work/orca.out)"

mkdir "$work/game" && cp -r "$bin/mrkuz" "$bin/SOUND" "$bin/translations" "$work/game/"
# A test may run the game under a wrapper of its own (game_wrapper=(...)).
(cd / && exec ${game_wrapper[@]+"${game_wrapper[@]}"} "$work/game/mrkuz" >"$work/game.log" 2>&1) &
game=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
    fail "the main window did not appear"
mark=$(lines)
xdotool windowfocus --sync "$win"
heard "$mark" 'Mr Kuz frame' || fail "Orca did not notice the game's window"

