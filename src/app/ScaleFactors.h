#pragma once

#include <QStringList>

namespace mrkuz {

// The toolkit's scale factors the player may set (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS) that are no scale at all (0, nan, a word) or
// absurd (a window of 32767 pixels a side) are taken out of the
// environment before the toolkit reads it. Returns one line for each
// variable dropped, saying so.
inline constexpr double kLeastScale = 0.5;
inline constexpr double kMostScale = 8.0;
QStringList dropUnusableScaleFactors();

} // namespace mrkuz
