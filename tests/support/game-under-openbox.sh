# shellcheck shell=bash
# Sourced by the tests that play the real program under openbox on a virtual
# X server: starts the window manager and the game, quits it, and reads the
# window's place. The test sets `work` (a scratch folder, whose `log` gets the
# game's output), `bin` and `fail` first.

# start_openbox: the window manager, once it has taken the screen.
start_openbox() {
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
        fail "the window manager did not start"
    mkdir "$work/game" && cp -r "$bin/mrkuz" "$bin/SOUND" "$work/game/"
}

# start_game ARGS...: the game from a copy of the build; sets pid and win.
start_game() {
    (cd / && exec "$work/game/mrkuz" "$@" >"$work/log" 2>&1) &
    pid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mr Kuz$' | head -n1) ||
        fail "the main window did not appear"
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
    sleep "${start_pause:-0.7}"
}

# quit_game: Ctrl+Q, and the program must end by itself.
quit_game() {
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    xdotool key ctrl+q
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q did not end the game"
    wait "$pid" 2>/dev/null || true
}

# geometry -> x y w h of the window's client area, on the screen.
geometry() {
    xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }'
}
