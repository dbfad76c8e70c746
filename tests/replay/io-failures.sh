#!/usr/bin/env bash
# mrkuz-replay never ends with status 0 after a read or write that failed,
# refuses unknown options, and shows bad input escaped and cut short.
#   io-failures.sh MRKUZ_REPLAY
set -uo pipefail
replay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

# A script of some thousand dumps: more output than any pipe buffer holds.
for ((i = 0; i < 3000; i++)); do echo "down right"; echo dump; done >"$work/long.txt"
echo dump >"$work/one.txt"

# case NAME WANT_STATUS STDERR_PATTERN -- COMMAND...
case_() {
    local name=$1 want=$2 pattern=$3
    shift 4
    local status=0
    "$@" 2>"$work/err" || status=$?
    local err
    err=$(<"$work/err")
    if [[ $status != "$want" ]]; then
        echo "FAIL: $name: status $status, want $want; stderr: $err" >&2
        ((failed++))
    elif ! grep -Eq -- "$pattern" <<<"$err"; then
        echo "FAIL: $name: stderr does not say /$pattern/: $err" >&2
        ((failed++))
    elif (($(wc -l <"$work/err") > 1)); then
        echo "FAIL: $name: more than one line on stderr: $err" >&2
        ((failed++))
    else
        ((passed++))
    fi
}

case_ "dumps to a full disk" 2 "cannot write" -- \
    sh -c '"$0" <"$1" >/dev/full' "$replay" "$work/long.txt"
case_ "a single dump to a full disk" 2 "cannot write" -- \
    sh -c '"$0" <"$1" >/dev/full' "$replay" "$work/one.txt"
case_ "standard output closed" 2 "cannot write" -- \
    sh -c '"$0" <"$1" >&-' "$replay" "$work/one.txt"
case_ "standard input closed" 2 "cannot read" -- \
    sh -c '"$0" <&- >/dev/null' "$replay"
case_ "standard input a folder" 2 "cannot read" -- \
    sh -c '"$0" </ >/dev/null' "$replay"
# With SIGPIPE ignored a write into a closed pipe fails with EPIPE, and the
# driver stops at once instead of writing on.
case_ "a broken pipe with SIGPIPE ignored" 2 "cannot write" -- \
    bash -c 'trap "" PIPE; "$0" <"$1" | head -c 10 >/dev/null; exit "${PIPESTATUS[0]}"' \
    "$replay" "$work/long.txt"
case_ "an unknown option" 2 "^usage: mrkuz-replay" -- \
    sh -c '"$0" --windows </dev/null' "$replay"
case_ "an unknown option after --window" 2 "^usage: mrkuz-replay" -- \
    sh -c '"$0" --window -v </dev/null' "$replay"
case_ "--window with no window system" 1 "cannot open a window system" -- \
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb sh -c '"$0" --window </dev/null' "$replay"
case_ "an empty script is fine" 0 "^$" -- \
    sh -c '"$0" </dev/null' "$replay"

# Bad words are echoed escaped and cut short.
printf 'jump\0\033[31m\n' >"$work/escape.txt"
case_ "a word with a NUL and an escape sequence" 2 "^line 1: unknown command 'jump\\\\x00\\\\x1B\\[31m'$" -- \
    sh -c '"$0" <"$1"' "$replay" "$work/escape.txt"
head -c 100000000 /dev/zero | tr '\0' x >"$work/huge.txt"
echo >>"$work/huge.txt"
case_ "a bad word of 100 MB" 2 "^line 1: unknown command 'x{40}\\.\\.\\.'$" -- \
    sh -c '"$0" <"$1"' "$replay" "$work/huge.txt"
rm -f "$work/huge.txt"

# A line longer than the memory the driver may have: a clear line, status 2.
# (Sanitizer builds reserve address space of their own; a limit breaks them.)
if [[ $(ldd "$replay") != *libasan* ]]; then
    case_ "a line too long for memory" 2 "too long" -- \
        bash -c 'ulimit -v 400000; head -c 1500000000 /dev/zero | "$0" >/dev/null' "$replay"
fi

echo "$passed passed, $failed failed"
((failed == 0))
