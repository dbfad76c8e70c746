#!/usr/bin/env bash
# The game as a blind player meets it: the real Orca screen reader, started
# headless on a private X server, D-Bus session and accessibility bus, with
# its speech sent to a null sound device, listens to the built game while it
# is played with real key presses. What Orca says is read from the lines
# "SPEECH OUTPUT: '...'" of its debug log.
#   orca-speaks.sh BIN_DIR
set -euo pipefail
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
    exec env MRKUZ_ORCA_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" \
        dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
# The game and Orca go first, then the speech server and the bus they used.
stop() {
    local p
    for p in ${game:-} ${orca:-}; do kill "$p" 2>/dev/null || true; done
    for p in ${game:-} ${orca:-}; do wait "$p" 2>/dev/null || true; done
    kill $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- what Orca said:" >&2
    grep -a 'SPEECH OUTPUT' "$log" >&2 || true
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
# heard SINCE TEXT [SECONDS]: did Orca say something starting with TEXT after
# line SINCE of its log, within SECONDS?
heard() {
    local since=$1 text=$2 wait=${3:-10} i
    for ((i = 0; i < wait * 10; i++)); do
        tail -n +"$((since + 1))" "$log" | grep -aF "SPEECH OUTPUT: '$text" >/dev/null && return 0
        sleep 0.1
    done
    return 1
}
heard_like() { # SINCE REGEX [SECONDS]
    local since=$1 re=$2 wait=${3:-10} i
    for ((i = 0; i < wait * 10; i++)); do
        tail -n +"$((since + 1))" "$log" | grep -aE "SPEECH OUTPUT: '$re" >/dev/null && return 0
        sleep 0.1
    done
    return 1
}
press() { # KEY TIMES
    local i
    for ((i = 0; i < $2; i++)); do xdotool key --delay 20 "$1"; done
}

heard 0 'Screen reader on.' 30 || fail "Orca did not start (see $work/orca.out)"

mkdir "$work/game" && cp -r "$bin/mrkuz" "$bin/SOUND" "$bin/translations" "$work/game/"
# start_game [ARGUMENT...]: the game started, its window focused and noticed.
start_game() {
    (cd / && exec "$work/game/mrkuz" "$@" >>"$work/game.log" 2>&1) &
    game=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
        fail "the main window did not appear (mrkuz $*)"
    mark=$(lines)
    xdotool windowfocus --sync "$win"
    heard "$mark" 'Mr Kuz frame' || fail "Orca did not notice the game's window (mrkuz $*)"
}
start_game

# The walk to the computer: up the stairs, along the first floor, up in the
# lift and right to the desk. Every storey is announced as it is reached.
mark=$(lines)
press Right 12
press Up 1
heard "$mark" 'pierwsze piętro, ' || fail "the first floor was not announced"
mark=$(lines)
press Right 18
press Up 1
heard "$mark" 'drugie piętro, salon, przy windzie' || fail "the second floor was not announced"
mark=$(lines)
press Right 13
heard "$mark" 'Nareście jakaś wskazówka !' || fail "the computer's hint was not spoken"
mark=$(lines)
press Right 1
heard "$mark" 'Nareście jakaś wskazówka !' || fail "the hint made again was not spoken again"

# The time left, the place and the load, on demand.
mark=$(lines)
press t 1
heard_like "$mark" 'Zostało [0-9]+ s' || fail "T did not tell the time left"
mark=$(lines)
press g 1
heard "$mark" 'drugie piętro, salon' || fail "G did not tell where the hero is"
mark=$(lines)
press e 1
heard "$mark" 'Nic nie niosę' || fail "E did not tell that the hero carries nothing"

# What is never shown is never heard: the same check fails for a remark that
# the game has not made.
! heard 0 'Pora na śniadanie !' 2 || fail "Orca spoke a remark that was never shown"

# START: Tab reaches it, Enter presses it, and so does its accessible press
# action, which a screen reader's activate command uses.
mark=$(lines)
press Tab 1
heard "$mark" 'START push button' || fail "Tab did not bring Orca to the START button"
mark=$(lines)
press Return 1
heard "$mark" 'Nie mogę się spóźnić, a nie jestem gotowy do pracy !' ||
    fail "Enter on START did not restart the game"
mark=$(lines)
/usr/bin/python3 "$here/press-start.py" || fail "START could not be pressed through its action"
heard "$mark" 'Nie mogę się spóźnić, a nie jestem gotowy do pracy !' ||
    fail "START's press action did not restart the game"

# The game in English: the remarks, the places and the time are spoken in
# English, and nothing of the Polish texts.
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
start_game --lang en
english=$(lines)
press Tab 1
heard "$english" 'START push button' || fail "Tab did not bring Orca to START in the English game"
mark=$(lines)
press Return 1
heard "$mark" "I mustn't be late, and I'm not ready for work!" ||
    fail "START's remark was not spoken in English"
mark=$(lines)
press Tab 1
press Right 12
press Up 1
heard "$mark" 'first floor, ' || fail "the first floor was not announced in English"
mark=$(lines)
press t 1
heard_like "$mark" '[0-9]+ s left' || fail "T did not tell the time left in English"
! heard "$english" 'Nie mogę' 1 || fail "the English game spoke its remark in Polish"
! heard "$english" 'pierwsze piętro' 1 || fail "the English game spoke a place in Polish"

echo "--- what Orca said:"
grep -a 'SPEECH OUTPUT' "$log" | sed 's/^[0-9:.]* - //'
echo "orca: passed"
