# shellcheck shell=bash
# Sourced by the tests that play the real program under openbox on a virtual
# X server: starts the window manager and the game, quits it, and reads the
# window's place. The test sets `work` (a scratch folder, whose `log` gets the
# game's output), `bin` and `fail` first, and sources waits.sh.

# start_openbox: the window manager, once it has taken the screen.
start_openbox() {
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    within 20 wm_running || fail "the window manager did not start"
    mkdir "$work/game" && cp -r "$bin/mrkuz" "$bin/SOUND" "$work/game/"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_game ARGS...: the game from a copy of the build; sets pid and win.
# Returns once the window manager has framed the window and the game has
# drawn it.
start_game() {
    (cd / && exec "$work/game/mrkuz" "$@" >"$work/log" 2>&1) &
    pid=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
        fail "the main window did not appear"
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
    within 20 framed || fail "the window manager did not frame the main window"
    within 30 drawn "$win" "$work/drawn.png" || fail "the main window was not drawn"
}
framed() { xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }

# quit_game: Ctrl+Q, and the program must end by itself.
quit_game() {
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    xdotool key ctrl+q
    within 20 gone "$pid" || fail "Ctrl+Q did not end the game"
    wait "$pid" 2>/dev/null || true
}

# geometry -> x y w h of the window's client area, on the screen.
geometry() {
    xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }'
}
