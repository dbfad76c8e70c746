#pragma once

#include <iterator>

// The sizes the game can be shown at, in percent of its own size. The View
// menu, the keys that step the size, the command line and the settings file
// all take them from here.
namespace mrkuz {

// The sizes the View menu offers by name.
inline constexpr int kMenuPercents[] = {100, 150, 200, 300};

// The sizes Ctrl++ and Ctrl+- step through: the menu's and a few between.
inline constexpr int kStepPercents[] = {100, 125, 150, 175, 200, 250, 300};

// Stands for "Największy": the largest window that fits the screen.
inline constexpr int kLargestView = 0;

// The smallest size that can be asked for.
inline constexpr int kSmallestPercent = kStepPercents[0];

// The smallest size the window takes on a screen too small for the game at
// 100 % (or made smaller by a scale factor): it then shows the game as large
// as fits, down to this.
inline constexpr int kLeastFittingPercent = 10;

// The largest size the window takes at all ("Największy" on a very large
// screen stops here).
inline constexpr int kLargestPercent = 1000;

// The scale of a size: how many screen pixels a pixel of the game takes.
constexpr double scaleOf(int percent) {
    return percent / 100.0;
}

// Whether a size can be asked for (by the command line or the settings).
constexpr bool isViewSize(int percent) {
    if (percent == kLargestView)
        return true;
    for (int p : kStepPercents)
        if (p == percent)
            return true;
    return false;
}

} // namespace mrkuz
