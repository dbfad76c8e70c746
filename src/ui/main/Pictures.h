#pragma once

#include "Game.h"
#include "Layout.h"

#include <QPixmap>
#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace mrkuz::ui {

// Every picture of the main window, rasterised once at the size it is shown
// at and the screen's pixel ratio, then only ever copied onto the screen.
class PictureStore {
public:
    explicit PictureStore(qreal devicePixelRatio);

    // The picture's own size, as its drawing declares it.
    QSize ownSize(Obj picture) const { return ownSizes_[index(picture)]; }
    const QPixmap& pixmap(Obj picture, QSize size);

private:
    qreal dpr_;
    std::array<QSize, kObjectCount> ownSizes_{};
    std::map<std::tuple<Obj, int, int>, QPixmap> cache_;
};

// What a control draws in a given state: nothing while it is hidden or holds
// no picture, otherwise `picture` stretched into `rect`.
struct ControlView {
    bool drawn = false;
    QRect rect;
    std::optional<Obj> picture;

    bool operator==(const ControlView&) const = default;
};

ControlView viewOf(const Control& control, const GameState& state, const PictureStore& pictures);

// The picture a control holds: a copy it was given, or its own.
std::optional<Obj> pictureHeldBy(Obj control, const GameState& state);

} // namespace mrkuz::ui
