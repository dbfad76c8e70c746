# shellcheck shell=bash
# Sourced by the tests that play the real program on a display: quits it as a
# player would, and checks that it went. Needs waits.sh.

# popup_shown PID: a popup of the program (an override-redirect window, as
# an open menu is) is mapped on the X server.
popup_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

# quit_from_the_menu PID [SHOWN...]: Gra > Zakończ with the keyboard: Alt+G,
# then Z once the menu is on the screen (the command SHOWN succeeds; on X by
# default: a popup of PID is mapped); fails unless the menu opens within 20
# seconds and the program then ends within 30 with status 0.
quit_from_the_menu() {
    local pid=$1 status=0
    shift
    (($#)) || set -- popup_shown "$pid"
    "$@" && fail "a menu was open before Alt+G"
    xdotool key alt+g
    within 20 "$@" || fail "Alt+G did not open the Gra menu"
    xdotool key z
    within 30 gone "$pid" || fail "the game did not quit from Gra > Zakończ"
    wait "$pid" || status=$?
    ((status == 0)) || fail "the game quit with status $status"
}
