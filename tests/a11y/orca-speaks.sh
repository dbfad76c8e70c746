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

# The opening remark, once the window has been named.
heard 0 'Nie mogę się spóźnić, a nie jestem gotowy do pracy !' ||
    fail "the opening remark was not spoken when the window got the focus"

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
# The hint made again by the next steps is shown, not spoken again; the
# wall is said once.
mark=$(lines)
press Right 1
! heard "$mark" 'Nareście jakaś wskazówka !' 2 || fail "the hint made again was spoken again"
mark=$(lines)
press Right 1
heard "$mark" 'ściana' || fail "the wall was not said"
mark=$(lines)
press Right 1
! heard "$mark" 'ściana' 2 || fail "the wall was said again"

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

# The goal: the diskette the hint has shown, and the way there. Walking it
# says the diskette before any Space.
mark=$(lines)
press c 1
heard "$mark" 'dyskietka, parter, korytarz: dwa piętra niżej, winda 9 kroków w lewo' ||
    fail "C did not name the diskette and the way to it"
mark=$(lines)
press Left 9
press Down 2
press Right 9
heard "$mark" 'dyskietka, Spacja' || fail "reaching the diskette did not say so"
mark=$(lines)
press space 1
heard "$mark" 'Do czego może się przydać ta dyskietka ?' || fail "Space did not take the diskette"

# Pause, the sound and the size say what they did; a size change does not
# repeat the last remark.
mark=$(lines)
press p 1
heard "$mark" 'Pauza. Naciśnij P, aby grać dalej' || fail "P did not say Pauza"
mark=$(lines)
press p 1
heard "$mark" 'Gra wznowiona' || fail "P again did not say that the game goes on"
mark=$(lines)
press m 1
heard "$mark" 'Dźwięk wyłączony' || fail "M did not say that the sound is off"
press m 1
mark=$(lines)
xdotool key ctrl+plus
heard "$mark" 'Widok 125 %' || fail "Ctrl++ did not say the new size"
xdotool key ctrl+minus
heard "$mark" 'Widok 100 %' || fail "Ctrl+- did not say the new size"
! heard "$mark" 'Do czego może' 2 || fail "a size change repeated the last remark"

# The dialogs are read whole.
mark=$(lines)
press F1 1
heard "$mark" 'Opis Gry dialog' || fail "F1 did not open the description"
heard_text "$mark" 'Klawisz Space – Użyj lub skorzystaj z przedmiotu' ||
    fail "the description's text was not read"
press Escape 1
mark=$(lines)
/usr/bin/python3 "$here/choose-menu-item.py" "O programie" || fail "the About box could not be opened"
heard_text "$mark" 'Copyright © 2026 the Mr Kuz developers. Mr Kuz team. mrkuz@example.org' ||
    fail "the About box was not read whole"
mark=$(lines)
press Tab 1
press Return 1
heard_text "$mark" 'Kuzowo Dolne. e-mail: biuro@kuzsoft.example.com. www.kuzsoft.example.org' ||
    fail "the advertisement was not read whole"
press Return 1
mark=$(lines)
/usr/bin/python3 "$here/choose-menu-item.py" "Klawisze" || fail "the list of keys could not be opened"
heard_text "$mark" 'C: czytnik ekranu: co dalej i jak tam dojść' || fail "the list of keys was not read"
press Escape 1
mark=$(lines)
/usr/bin/python3 "$here/choose-menu-item.py" "Wyniki" || fail "the results could not be opened"
heard "$mark" 'Wyniki dialog' || fail "the results dialog was not named"
heard_text "$mark" 'Brak wyników' ||
    fail "the results were not read whole"
press Escape 1
xdotool windowfocus --sync "$win"
heard "$mark" 'Mr Kuz frame' || fail "the main window did not get the focus back"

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

# The game in English: the remarks, the places, the time and the way to the
# goal are spoken in English, and none of the Polish texts.
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
(cd / && exec "$work/game/mrkuz" --lang en >"$work/game-en.log" 2>&1) &
game=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
    fail "the English game's window did not appear"
english=$(lines)
xdotool windowfocus --sync "$win"
heard "$english" "I mustn't be late, and I'm not ready for work!" ||
    fail "the opening remark was not spoken in English"
mark=$(lines)
press Tab 1
heard "$mark" 'START push button' || fail "Tab did not bring Orca to START in the English game"
mark=$(lines)
press Return 1
heard "$mark" "I mustn't be late, and I'm not ready for work!" ||
    fail "START's remark was not spoken in English"
mark=$(lines)
press Tab 1
press Right 12
press Up 1
heard "$mark" 'first floor, ' || fail "the first floor was not announced in English"
mark=$(lines)
press t 1
heard_like "$mark" '[0-9]+ s left' || fail "T did not tell the time left in English"
mark=$(lines)
press c 1
heard "$mark" 'computer, second floor' || fail "C did not name the computer in English"
! heard "$english" 'Nie mogę' 1 || fail "the English game spoke its remark in Polish"
! heard "$english" 'pierwsze piętro' 1 || fail "the English game spoke a place in Polish"

echo "--- what Orca said:"
grep -a 'SPEECH OUTPUT' "$log" | sed 's/^[0-9:.]* - //'
echo "orca: passed"
