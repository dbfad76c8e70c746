#!/usr/bin/env bash
# The frame-by-frame check of the screen on a virtual X server of its own,
# where the pixels are the X server's picture of the window: under a window
# manager (openbox), or with none when the first argument is --no-wm.
#   on-x-server.sh [--no-wm] SCREEN_TESTS GTEST_FILTER
set -euo pipefail
wm=openbox
if [[ ${1:-} == --no-wm ]]; then
    wm=
    shift
fi
tests=$1 filter=$2
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_SCREEN_INNER:-} ]]; then
    again=("$0")
    [[ -n $wm ]] || again+=(--no-wm)
    exec env MRKUZ_SCREEN_INNER=1 xvfb-run -a -s "-screen 0 1920x1080x24" "${again[@]}" "$@"
fi
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
trap 'end_all; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

if [[ -n $wm ]]; then
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    if ! within 20 wm_running; then
        echo "FAIL: the window manager did not start" >&2
        cat "$work/wm.log" >&2
        exit 1
    fi
fi
QT_QPA_PLATFORM=xcb "$tests" --gtest_filter="$filter"
