#pragma once

#include "CommandLine.h"
#include "Settings.h"

namespace mrkuz {

// How the window's pixels reach an X server: through the connection, or
// through memory the program shares with the server (MIT-SHM). Qt takes one
// for the whole run as it connects, before any window exists.
//
// The updates of a window of a fixed size (a step, a second of the time bar)
// cost less through the connection, while with shared memory Qt waits for
// the server before it draws again where it drew last: a round trip at every
// step, and at every second of an idle game. Filling a large screen, a step
// has so many pixels that copying them through the connection costs more
// than the round trip. (Walking on a 4K screen: at 300 % 831 us a key through
// the connection against 854 with shared memory; in full screen 874 against
// 823.)

// Whether the game opens filling the screen or as large as fits
// (openingView()).
bool opensLarge(const Options& options, const Settings& settings);

// Sets the toolkit to send the window's pixels the way that suits a window
// that opens `large` or not. The player's own QT_XCB_NO_MITSHM wins.
void choosePixelTransport(bool large);

} // namespace mrkuz
