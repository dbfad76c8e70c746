#pragma once

#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

class QPainter;
class QWidget;

namespace mrkuz::ui {

// A part of the window's client that, shown larger, draws itself at the
// scale straight onto the window (ClientView takes it out of the scaled
// view's picture of the client): a step's repaint is then that part's own,
// not a repaint of the graphics view and its embedded client. It keeps its
// own coordinates, those of the game's size, for all it draws and for
// where clicks land.
class DrawnAtScale {
public:
    // `self` is the part's widget, `ownSize` its size at the game's size.
    DrawnAtScale(QWidget& self, QSize ownSize) : self_(self), ownSize_(ownSize) {}

    // Draws at `scale`, the widget as large as its own size shown at it.
    void setDrawScale(qreal scale);
    qreal drawScale() const { return scale_; }

    // The screen pixels that the part's own rectangle `rect` covers at `scale`.
    static QRect shownRect(const QRect& rect, qreal scale);
    // The part's own rectangles that hold every pixel of `shown` at `scale`.
    static QRegion ownRegion(const QRegion& shown, qreal scale);

protected:
    ~DrawnAtScale() = default;

    // Sets `painter` (on the part's widget) to take the part's own
    // coordinates, smoothed as the scaled view draws the rest of the client.
    void beginScaled(QPainter& painter) const;
    // The point of the part's own coordinates under `shown`, a point of its
    // widget.
    QPointF ownPoint(QPointF shown) const { return shown / scale_; }

private:
    QWidget& self_;
    QSize ownSize_;
    qreal scale_ = 1.0;
};

} // namespace mrkuz::ui
