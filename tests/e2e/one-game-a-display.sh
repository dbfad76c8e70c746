#!/usr/bin/env bash
# A second start on a display where the game runs brings the running game's
# window forward (out of the task bar too) and exits 0, instead of opening a
# second window over it; --new-window opens a second one all the same; and a
# game killed outright does not stop the next start.
#   one-game-a-display.sh BIN_DIR
set -euo pipefail
bin=$1
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_SCREEN_INNER:-} ]]; then
    exec env MRKUZ_SCREEN_INNER=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
work=$(mktemp -d)
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/waits.sh"
trap 'end_all; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$work/runtime" && export XDG_RUNTIME_DIR=$work/runtime
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/log ]] && { echo "--- the game's output:" >&2; tail -n 20 "$work/log" >&2; }
    exit 1
}
# shellcheck source=../support/game-under-openbox.sh
source "$here/../support/game-under-openbox.sh"
games() { xdotool search --onlyvisible --name '^Mr Kuz$' 2>/dev/null | wc -l; }
viewable() { [[ $(xwininfo -id "$1" 2>/dev/null) == *'Map State: IsViewable'* ]]; }
active() { xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //'; }
until_true() { # SECONDS WHAT COMMAND...: waits until COMMAND succeeds
    local seconds=$1 what=$2
    shift 2
    within "$seconds" "$@" || fail "$what"
}

start_openbox
start_game
first=$pid first_win=$win

# Minimised, then started again: the same window comes back, in front.
xdotool windowminimize "$first_win"
until_true 10 "the window did not minimise" eval '! viewable "$first_win"'
status=0
timeout 20 "$work/game/mrkuz" >"$work/second.out" 2>"$work/second.err" || status=$?
((status == 0)) || fail "the second start ended with status $status: $(<"$work/second.err")"
grep -q 'already running on this display and has been brought forward' "$work/second.out" ||
    fail "the second start did not say what it did: $(<"$work/second.out")"
[[ ! -s $work/second.err ]] || fail "the second start wrote to stderr: $(<"$work/second.err")"
until_true 10 "the running game's window did not come back" viewable "$first_win"
until_true 10 "the running game's window is not the active one" \
    eval '(( $(active) == first_win ))'
(($(games) == 1)) || fail "$(games) game windows after a second start"
kill -0 "$first" || fail "the running game ended"

# --new-window: a second game all the same.
(cd / && exec "$work/game/mrkuz" --new-window >"$work/third.log" 2>&1) &
third=$!
until_true 20 "--new-window opened no second window" eval '(( $(games) == 2 ))'
kill "$third"
wait "$third" 2>/dev/null || true

# Killed outright, the game leaves its socket behind: the next start is
# not fooled by it.
{ kill -9 "$first" && wait "$first"; } 2>/dev/null || true
until_true 10 "the killed game's window stayed" eval '(( $(games) == 0 ))'
start_game
kill -0 "$pid" || fail "the start after a killed game did not run"
quit_game
left=$(find "$XDG_RUNTIME_DIR" -name 'mrkuz-*')
[[ -z $left ]] || fail "the socket stayed after the game quit: $left"
echo "one game a display: brought forward, --new-window, a killed game's socket taken over"
