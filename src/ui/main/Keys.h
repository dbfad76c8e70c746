#pragma once

#include <Qt>

namespace mrkuz::ui {

// The virtual-key code the game's rules know a key by (32 Space, 37 Left,
// 38 Up, 39 Right, 40 Down, 65 to 90 the letters, 48 to 57 the digits); 0
// for a key that has none of these.
int virtualKeyOf(int qtKey);

// The other way round: the Qt key a virtual-key code stands for (for tools
// and tests that send the window keys by their codes).
Qt::Key qtKeyOf(int virtualKey);

} // namespace mrkuz::ui
