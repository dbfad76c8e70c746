#!/usr/bin/env bash
# Renders the main window in its main states into docs/screenshots/.
#   tools/screenshot/make-screenshots.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
shoot="${1:-$root/build}/bin/mrkuz-screenshot"
script="$root/tests/replay/scripts/playthrough.txt"
out="$root/docs/screenshots"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

upto() { sed "/^# $1/q" "$script"; } # the play-through up to a comment

printf 'walk\n' | "$shoot" "$out/start.png"
{ printf 'walk\n'; for _ in 1 2 3 4 5 6; do printf 'down right\nwalk\n'; done; } | "$shoot" "$out/walking.png"
upto 'stage 5:' | "$shoot" "$out/bathroom.png"
{ upto 'stage 10:'; printf 'down left\nup left\n%.0s' 1 2 3; printf 'down space\nwalk\n'; } | "$shoot" "$out/bomb.png"
{ printf 'start\n'; for _ in $(seq 300); do printf 'clock\n'; done; } | "$shoot" "$out/boss.png"
upto 'stage 14:' | "$shoot" "$out/inventory.png"
"$shoot" "$out/end-screen.png" <"$script"
echo "screenshots in $out"
