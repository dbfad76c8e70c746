#!/usr/bin/env bash
# The frame-by-frame check of the screen on a virtual X server, where the
# pixels are the X server's picture of the window. Under a window manager
# (openbox): the play-through and the bomb's route (the bomb, the late
# ending after it, START) at 100 % and 150 %, the late ending at 100 %, the
# bomb's route in full screen (1920x1080: a scale that is not whole), and
# at 100 % once more with the window's updates sent without shared memory;
# with no window manager, the bomb's route at 100 %.
#   on-x-server.sh SCREEN_TESTS
set -euo pipefail
tests=$1
if [[ -z ${DISPLAY:-} || -z ${MRKUZ_SCREEN_INNER:-} ]]; then
    exec env MRKUZ_SCREEN_INNER=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

# With no window manager at all first, the bomb's route at 100 %.
QT_QPA_PLATFORM=xcb "$tests" --gtest_filter='Scripts/*.*/bombendingAt100'

openbox --sm-disable >"$work/wm.log" 2>&1 &
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; then
    echo "FAIL: the window manager did not start" >&2
    exit 1
fi
# The window's updates sent through the X protocol alone, then through
# shared memory.
QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1 "$tests" --gtest_filter='Scripts/*.*/bombendingAt100'
QT_QPA_PLATFORM=xcb "$tests" \
    --gtest_filter='Scripts/*.*/playthroughAt100:Scripts/*.*/bombendingAt100:Scripts/*.*/lateendingAt100:Scripts/*.*/playthroughAt150:Scripts/*.*/bombendingAt150:Scripts/*.*/bombendingFullScreen'
