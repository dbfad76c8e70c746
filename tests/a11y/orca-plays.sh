#!/usr/bin/env bash
# The whole game played blind: a player that hears only what the real Orca
# says and presses keys (the goal key, the steps it names, Space on arrival).
#   orca-plays.sh BIN_DIR win    wins the game with time to spare
#   orca-plays.sh BIN_DIR bomb   sets off the bomb and hears the death said
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mode=$2
source "$here/orca-session.sh" "$1" "$2"

/usr/bin/python3 "$here/blind-player.py" "$log" "$mode" || fail "the blind player did not get there"
echo "orca: the blind player's $mode passed"
echo "--- what Orca said:"
grep -a 'SPEECH OUTPUT' "$log" | sed 's/^[0-9:.]* - //'
