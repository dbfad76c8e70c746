#!/usr/bin/env bash
# The built program's command line and its start without a display, run as a
# player would run it (no window is opened by any of these).
#   command-line.sh BIN_DIR
set -uo pipefail
bin=$1
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
trap 'end_all; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
fail() { echo "FAIL: $*" >&2; exit 1; }

# run ARGS...: runs the game with no display at all; sets rc, out, err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/mrkuz" "$@" \
        >"$work/out" 2>"$work/err"
    rc=$?
    out=$(<"$work/out") err=$(<"$work/err")
}

run --help
[[ $rc == 0 ]] || fail "--help exits with $rc"
[[ $out == *"Usage: mrkuz"* && $out == *"--size PERCENT"* && $out == *"--fullscreen"* &&
    $out == *"--mute"* ]] || fail "--help does not list the options: $out"
[[ -z $err ]] || fail "--help wrote to stderr: $err"
[[ $out == *"--results"* && $out == *"Ctrl+R"* ]] || fail "--help does not list --results: $out"
[[ $out == *"Ctrl+N, F2"*START* && $out == *"F11"* && $out == *"Escape"* ]] ||
    fail "--help does not list the keys: $out"

# --results: the kept results as they lie beside the settings, or none yet;
# a damaged file gives none and one line, and every time exit 0.
run --results
[[ $rc == 0 && $out == "No results yet." && -z $err ]] ||
    fail "--results without a file: rc $rc, '$out', '$err'"
[[ ! -e $XDG_CONFIG_HOME/mrkuz/results.json ]] || fail "--results wrote a results file"
mkdir -p "$XDG_CONFIG_HOME/mrkuz"
cat >"$XDG_CONFIG_HOME/mrkuz/results.json" <<'JSON'
{"format": 1, "tables": {"300": {"won": 2, "bomb": 1, "late": 3, "unfinished": 4,
  "best": {"left": 87, "date": "2026-03-14T09:30:00"},
  "lastWins": [{"left": 60, "date": "2026-03-15T18:05:00"},
               {"left": 87, "date": "2026-03-14T09:30:00"}]}}}
JSON
run --results
expected="Results, 300 seconds:
  Best time:   87 s left, 2026-03-14 09:30
  Won:         2
  The bomb:    1
  Late:        3
  Unfinished:  4
  Last wins:
    60 s left, 2026-03-15 18:05
    87 s left, 2026-03-14 09:30"
[[ $rc == 0 && -z $err ]] || fail "--results exits with $rc: $err"
[[ $out == "$expected" ]] || fail "--results prints '$out'"
echo '{"format": 1, "tables": {"300": {"won": "many"' >"$XDG_CONFIG_HOME/mrkuz/results.json"
run --results
[[ $rc == 0 && $out == "No results yet." ]] || fail "--results on a damaged file: rc $rc, '$out'"
[[ $err == "mrkuz: the results in $XDG_CONFIG_HOME/mrkuz/results.json cannot be read"* &&
    $(wc -l <"$work/err") == 1 ]] || fail "--results on a damaged file says '$err'"
rm -r "$XDG_CONFIG_HOME"

run --version
[[ $rc == 0 ]] || fail "--version exits with $rc"
[[ $out =~ ^mrkuz\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version prints '$out'"

for bad in --bogus "--size 120" "--size big" -x extra-argument; do
    # shellcheck disable=SC2086
    run $bad
    [[ $rc == 2 ]] || fail "'$bad' exits with $rc, not 2"
    [[ -z $out ]] || fail "'$bad' wrote to stdout: $out"
    [[ $err == "mrkuz: "*$'\n'"Try 'mrkuz --help'." ]] || fail "'$bad' gives no usual error: $err"
done
run --bogus
[[ $err == "mrkuz: unknown option '--bogus'"$'\n'"Try 'mrkuz --help'." ]] || fail "--bogus: $err"

# No display: one clear line and exit 1, never Qt's abort (134).
run
[[ $rc == 1 ]] || fail "without a display the game exits with $rc"
[[ $err == "mrkuz: cannot open the display"* ]] || fail "without a display: '$err'"
[[ $(wc -l <"$work/err") == 1 ]] || fail "more than one line without a display: $err"
for display in :7351 unix:7351.0; do
    DISPLAY=$display "$bin/mrkuz" >"$work/out" 2>"$work/err"
    rc=$?
    [[ $rc == 1 ]] || fail "with DISPLAY=$display and no server the game exits with $rc"
    grep -q "^mrkuz: cannot open the display" "$work/err" || fail "DISPLAY=$display: $(<"$work/err")"
done
# An X server that refuses the game (it asks for a key the game has not got):
# only the toolkit finds that out, and it must not abort either.
for n in $(seq 7360 7390); do [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break; done
echo "add :$n . $(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')" | xauth -f "$work/auth" source - 2>/dev/null
Xvfb ":$n" -auth "$work/auth" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
within 20 test -e "/tmp/.X11-unix/X$n" || fail "the refusing X server did not start: $(<"$work/xvfb.log")"
DISPLAY=:$n XAUTHORITY=/dev/null "$bin/mrkuz" >"$work/out" 2>"$work/err"
rc=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
[[ $rc == 1 ]] || fail "with a refusing X server the game exits with $rc"
[[ $(<"$work/err") == "mrkuz: cannot open the display"* && $(wc -l <"$work/err") == 1 ]] ||
    fail "with a refusing X server: '$(<"$work/err")'"
QT_QPA_PLATFORM=xcb env -u DISPLAY "$bin/mrkuz" >"$work/out" 2>"$work/err"
rc=$?
[[ $rc == 1 ]] || fail "xcb without DISPLAY exits with $rc"
[[ -e $XDG_CONFIG_HOME ]] && fail "a run that never opened a window wrote settings"
echo "command line: all cases passed"
