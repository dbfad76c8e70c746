#!/usr/bin/env bash
# The last minute as a blind player hears it: Orca says the time left at 60,
# 30 and 10 seconds. The game runs on a clock twelve times as fast (faketime),
# so the four minutes before the last one pass in twenty seconds.
#   orca-countdown.sh BIN_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
faketime_lib=$(compgen -G '/usr/lib/*/faketime/libfaketime.so.1' | head -n1 || true)
if [[ -z $faketime_lib ]]; then
    if apt-cache show faketime >/dev/null 2>&1; then
        echo "FAIL: faketime can be installed here but is missing: run scripts/bootstrap" >&2
        exit 1
    fi
    echo "SKIP: faketime cannot be installed on this system"
    exit 77
fi
# The library is preloaded into the game itself (the faketime program would
# stand between the test and the game's process). A game built with the
# address sanitizer needs its runtime first; its own hooks on the clock and
# on poll hand on to faketime's, so the game's clock, timers and sleeps run
# twelve times as fast in both builds alike. What faketime does not follow
# is a wait with a deadline on the monotonic clock (a C++ condition
# variable's wait_for): it reads that clock from the calendar's count of
# seconds, so such a wait ends only when it is woken. In this test the one
# such wait on the window's thread is the late ending's cue waiting for the
# sound library, which by then has long been loaded.
preload=$faketime_lib
asan=$(ldd "$1/mrkuz" | awk '/libasan/ { print $3 }')
[[ -n $asan ]] && preload=$asan:$faketime_lib
game_wrapper=(env LD_PRELOAD="$preload" FAKETIME='+0 x12')
source "$here/orca-session.sh" "$1"

mark=$(lines)
heard "$mark" 'Zostało 60 s' 90 || fail "the last minute was not announced"
heard "$mark" 'Zostało 30 s' 10 || fail "30 seconds left were not announced"
heard "$mark" 'Zostało 10 s' 10 || fail "10 seconds left were not announced"
heard "$mark" 'No tak Mr Kuz, Znowu spóżnił się pan do pracy ! Koniec gry' 10 ||
    fail "the late ending was not said"
# The boss comes back every ten seconds of the game's clock: on screen only.
mark=$(lines)
! heard "$mark" 'No tak Mr Kuz' 3 || fail "the boss's remark was spoken again"
echo "--- what Orca said:"
grep -a 'SPEECH OUTPUT' "$log" | sed 's/^[0-9:.]* - //'
echo "orca: the countdown passed"
