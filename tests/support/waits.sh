# shellcheck shell=bash
# Sourced by the tests that drive the real program from a script: waiting for
# what a step needs, with a deadline, and ending everything the test started.

# within SECONDS COMMAND...: runs COMMAND until it succeeds; fails once
# SECONDS have passed without that.
within() {
    local end=$((${EPOCHREALTIME/./} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME/./} < end)) || return 1
        sleep 0.1
    done
}

# running PID: the process is there and not a zombie.
running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}
gone() { ! running "$1"; } # PID

# descendants PID: every process below PID, children first.
descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        echo "$child"
        descendants "$child"
    done
}

# end_all [PID...]: SIGTERM to everything this shell started (and what those
# started) and to the PIDs given (daemons that left the tree), then SIGKILL to
# whatever is still there five seconds later. For a trap on EXIT: it never
# waits longer than that.
end_all() {
    local pids p
    read -ra pids <<<"$(descendants $$ | tr '\n' ' ') $*"
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    within 5 all_gone "${pids[@]}" || for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
all_gone() { # PID...
    local p
    for p; do running "$p" && return 1; done
    return 0
}

# A signal from outside (ctest's timeout, Ctrl+C) ends the test through its
# EXIT trap too.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# still_picture WINDOW FILE [GEOMETRY]: the X server's picture of WINDOW (an
# id, or root) into FILE once it holds still (in its part GEOMETRY, WxH+X+Y,
# when given): two grabs 0.3 s apart alike. Fails after twenty seconds of
# change.
still_picture() {
    local end=$((SECONDS + 20)) n part=${3:+[$3]}
    import -window "$1" "$2"
    while :; do
        sleep 0.3 # the pause that tells a still picture from a moving one
        import -window "$1" "$2.again.png"
        n=$(compare -metric AE "$2$part" "$2.again.png$part" null: 2>&1 || true)
        if [[ ${n%% *} == 0 ]]; then
            rm -f "$2.again.png"
            return 0
        fi
        mv "$2.again.png" "$2"
        ((SECONDS < end)) || return 1
    done
}

# drawn WINDOW FILE: the window shows the game, still (a scene has thousands
# of colours; a window not yet painted, one or a few).
drawn() {
    still_picture "$1" "$2" && (($(identify -format '%k' "$2") > 500))
}
