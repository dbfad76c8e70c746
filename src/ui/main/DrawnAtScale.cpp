/*
 * Converts between a part's own coordinates and its widget's pixels, rounding rectangles outwards
 * so that partly covered pixels at the edges are included.
 */
#include "DrawnAtScale.h"

#include <QPainter>
#include <QTransform>
#include <QWidget>

namespace mrkuz::ui {

void DrawnAtScale::setDrawScale(qreal scale) {
    if (scale <= 0 || scale == scale_)
        return;
    scale_ = scale;
    self_.setFixedSize(shownRect(QRect(QPoint(0, 0), ownSize_), scale).size());
    self_.update();
}

QRect DrawnAtScale::shownRect(const QRect& rect, qreal scale) {
    return QTransform::fromScale(scale, scale).mapRect(QRectF(rect)).toAlignedRect();
}

QRegion DrawnAtScale::ownRegion(const QRegion& shown, qreal scale) {
    if (scale == 1.0)
        return shown;
    // At 1.5 the shown column 4 spans 2.67 to 3.33 of the part's own width, so own columns 2 and 3
    // are both kept.
    const QTransform back = QTransform::fromScale(1 / scale, 1 / scale);
    QRegion own;
    for (const QRect& r : shown)
        own += back.mapRect(QRectF(r)).toAlignedRect();
    return own;
}

void DrawnAtScale::beginScaled(QPainter& painter) const {
    if (scale_ == 1.0)
        return;
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale_, scale_);
}

} // namespace mrkuz::ui
