#!/usr/bin/env bash
# The place the player moved the window to is kept while the game runs, so
# that an X server that goes away (a crash, a closed remote session) takes
# nothing with it: the game ends, and the next start opens there.
#   place-outlives-the-display.sh BIN_DIR
set -euo pipefail
bin=$1
work=$(mktemp -d)
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/waits.sh"
trap 'end_all; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$work/runtime" && export XDG_RUNTIME_DIR=$work/runtime
ini=$XDG_CONFIG_HOME/mrkuz/mrkuz.ini
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/log ]] && { echo "--- the game's output:" >&2; tail -n 20 "$work/log" >&2; }
    exit 1
}
kept_place() { sed -n "s/^place=//p" "$ini" 2>/dev/null || true; }

# An X server of the test's own, which the test will kill.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xserver=$!
within 10 test -s "$work/display" || fail "the X server did not start"
export DISPLAY=:$(<"$work/display")

# shellcheck source=../support/game-under-openbox.sh
source "$here/../support/game-under-openbox.sh"
start_openbox
start_game
xdotool windowmove "$win" 600 400
placed() { [[ -n $(kept_place) ]]; }
within 10 placed || true
place=$(kept_place)
[[ -n $place ]] || fail "the moved window's place was not kept while the game ran"
[[ $place != "29, 4" ]] || fail "the place kept is the one the game opened at"

# The X server goes: the game ends, and the place stays in the file.
{ kill -9 "$xserver" && wait "$xserver"; } 2>/dev/null || true
within 10 gone "$pid" || fail "the game went on without its display"
[[ $(kept_place) == "$place" ]] || fail "the place went with the display: '$(kept_place)', not '$place'"
echo "kept place after the display died: $place"
