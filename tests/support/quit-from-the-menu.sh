# shellcheck shell=bash
# Sourced by the tests that play the real program on a display: quits it as a
# player would, and checks that it went.

# quit_from_the_menu PID: Gra > Zakończ with the keyboard; fails unless the
# program ends within ten seconds with status 0.
quit_from_the_menu() {
    local pid=$1 i status=0
    xdotool key alt+g
    sleep 0.5
    xdotool key z
    for ((i = 0; i < 100; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "the game did not quit from Gra > Zakończ"
    wait "$pid" || status=$?
    ((status == 0)) || fail "the game quit with status $status"
}
