#pragma once

#include <QFont>

namespace mrkuz::ui {

// The game's windows were laid out for "MS Sans Serif" and "Times New Roman";
// these return the nearest fonts with Polish letters (Liberation Sans and
// Liberation Serif), sized by the height of their characters in pixels.
QFont sansFont(int pixelHeight, bool bold = false);
QFont serifFont(int pixelHeight);

// The windows' own font: the sans-serif at 11 pixels.
inline QFont windowFont() {
    return sansFont(11);
}

} // namespace mrkuz::ui
