#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <QTransform>

namespace mrkuz::ui {

// A part of the window's client that, shown larger, draws itself at the
// scale straight onto the window (ClientView takes it out of the scaled
// view's picture of the client): a step's repaint is then that part's own,
// not a repaint of the graphics view and its embedded client. It keeps its
// own coordinates, those of the game's size, for all it draws and for
// where clicks land.
class DrawnAtScale {
public:
    virtual ~DrawnAtScale() = default;

    // Draws at `scale`, as large as the part's own size shown at it.
    virtual void setDrawScale(qreal scale) = 0;

    // The screen pixels that the part's own rectangle `rect` covers at `scale`.
    static QRect shownRect(const QRect& rect, qreal scale) {
        return QTransform::fromScale(scale, scale).mapRect(QRectF(rect)).toAlignedRect();
    }
    // The part's own rectangles that hold every pixel of `shown` at `scale`.
    static QRegion ownRegion(const QRegion& shown, qreal scale) {
        if (scale == 1.0)
            return shown;
        const QTransform back = QTransform::fromScale(1 / scale, 1 / scale);
        QRegion own;
        for (const QRect& r : shown)
            own += back.mapRect(QRectF(r)).toAlignedRect();
        return own;
    }
};

} // namespace mrkuz::ui
