/*
 * Builds both fonts through one helper that sets the family, the style to fall back on and the
 * height.
 */
#include "Fonts.h"

namespace mrkuz::ui {

namespace {
QFont makeFont(const char* family, QFont::StyleHint hint, int pixelHeight) {
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(hint, QFont::PreferAntialias);
    // Pixels, unlike points, do not vary with the screen's DPI.
    font.setPixelSize(pixelHeight);
    return font;
}
} // namespace

QFont sansFont(int pixelHeight, bool bold) {
    QFont font = makeFont("Liberation Sans", QFont::SansSerif, pixelHeight);
    font.setBold(bold);
    return font;
}

QFont serifFont(int pixelHeight) {
    return makeFont("Liberation Serif", QFont::Serif, pixelHeight);
}

} // namespace mrkuz::ui
