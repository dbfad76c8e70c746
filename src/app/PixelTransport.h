#pragma once

#include "CommandLine.h"
#include "Settings.h"

namespace mrkuz {

// How the window's pixels reach an X server: through the connection, or
// through memory the program shares with the server (MIT-SHM). Qt takes one
// for the whole run as it connects, before any window exists.
//
// The updates of a window of the game's own size (a step, a second of the
// time bar) cost next to nothing through the connection, while with shared
// memory Qt waits for the server before it draws again where it drew last:
// a round trip at every step, and at every second of an idle game. Shown
// three times as large or more, an update has nine times the pixels or more,
// and copying them through the connection costs more than the round trip.

// The smallest size whose updates go through shared memory.
inline constexpr int kSharedMemoryFromPercent = 300;

// Whether the game opens large enough for shared memory: filling the
// screen, at kSharedMemoryFromPercent or more, or as large as fits (the
// command line's choice winning over the kept one, as for the window).
bool opensLarge(const Options& options, const Settings& settings);

// Sets the toolkit to send the window's pixels the way that suits a window
// that opens `large` or not. The player's own QT_XCB_NO_MITSHM wins.
void choosePixelTransport(bool large);

} // namespace mrkuz
