#!/usr/bin/env bash
# The English texts are taken only as the build made them: a copy of the game
# whose translations/mrkuz_en.qm has been damaged says so in one line and
# shows its Polish menus under --lang en. The menus' language is read through
# the keyboard on a virtual X server: Gra > Zakończ is Alt+G, Z in Polish,
# Game > Quit is Alt+G, Q in English.
#   damaged-translation.sh BIN_DIR
# Starts its own X server when there is no DISPLAY.
set -uo pipefail
bin=$1
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_I18N_INNER:-} ]]; then
    exec env MRKUZ_I18N_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
work=$(mktemp -d)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
damage=
fail() {
    echo "FAIL: ${damage:+($damage) }$*" >&2
    [[ -s $work/err ]] && { echo "--- the game's stderr:" >&2; cat "$work/err" >&2; }
    exit 1
}

# A copy of the game, which finds its translations as an installed one does:
# in translations/ beside its real file.
game=$work/game
mkdir -p "$game/translations"
cp "$bin/mrkuz" "$game/"
ln -s "$bin/SOUND" "$game/SOUND"
qm=$game/translations/mrkuz_en.qm

# wait_for SECONDS COMMAND...: polls until the command succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
a_menu_is_open() { (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) > 1)); }
gone() { ! kill -0 "$pid" 2>/dev/null; }

# quits_with LETTER: the game's first menu opened with Alt+G, then LETTER; the
# game must end by itself with status 0.
quits_with() {
    local win status=0
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
        fail "the main window did not appear"
    xdotool windowfocus --sync "$win"
    xdotool key alt+g
    wait_for 10 a_menu_is_open || fail "Alt+G opened no menu"
    xdotool key "$1"
    wait_for 10 gone || fail "Alt+G, ${1^^} did not quit: the menus are not in the language expected"
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "the game quit with status $status"
}

# flip START COUNT: inverts COUNT bytes of the translation from START on.
flip() {
    python3 -c '
import sys
path, start, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = bytearray(open(path, "rb").read())
for i in range(start, start + count):
    data[i] ^= 0xFF
open(path, "wb").write(data)' "$qm" "$1" "$2"
}
cut_short() { truncate --size=-1 "$qm"; }
as_built() { :; }

# The cases: what is done to the translation, the letter that quits from the
# first menu, and whether the game says that the translation is damaged. The
# file's header is its first 28 bytes: the magic number, the language, and the
# start of the table of texts.
damaged_line="mrkuz: the en texts in $qm are damaged; showing the Polish ones"
cases=(
    "as_built|q|"
    "flip 28 200|z|damaged"
    "flip 9000 200|z|damaged"
    "flip 16 200|z|damaged"
    "cut_short|z|damaged"
)
for row in "${cases[@]}"; do
    IFS='|' read -r damage letter told <<<"$row"
    cp "$bin/translations/mrkuz_en.qm" "$qm"
    $damage
    (cd / && exec "$game/mrkuz" --lang en >"$work/out" 2>"$work/err") &
    pid=$!
    quits_with "$letter"
    if [[ -z $told ]]; then
        [[ ! -s $work/err ]] || fail "with the translation as built the game wrote to stderr"
    else
        [[ $(<"$work/err") == "$damaged_line" ]] ||
            fail "the game's stderr is not the one line '$damaged_line'"
    fi
done
echo "damaged translation: all cases passed"
