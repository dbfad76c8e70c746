#!/usr/bin/env bash
# The game as a blind player meets it: the real Orca screen reader, started
# headless on a private X server, D-Bus session and accessibility bus, with
# its speech sent to a null sound device, listens to the built game while it
# is played with real key presses. What Orca says is read from the lines
# "SPEECH OUTPUT: '...'" of its debug log.
#   orca-speaks.sh BIN_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/orca-session.sh" "$1"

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

echo "--- what Orca said:"
grep -a 'SPEECH OUTPUT' "$log" | sed 's/^[0-9:.]* - //'
echo "orca: passed"
