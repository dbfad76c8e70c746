#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace mrkuz::ui {

// The size a vector picture declares for itself (its width and height), in
// pixels. An invalid size when the resource is not a readable SVG.
QSize ownSize(const QString& svgResource);

// Rasterises a vector picture once, stretched to `size` logical pixels, at the
// given device pixel ratio. Everything outside its shapes stays transparent.
// Throws std::runtime_error when the resource is missing or not a valid SVG.
QPixmap rasterise(const QString& svgResource, QSize size, qreal devicePixelRatio);

// The transparency rule of raster pictures: every pixel whose colour equals
// the bottom-left pixel's becomes transparent, enclosed ones included.
QImage withBottomLeftTransparent(const QImage& image);

} // namespace mrkuz::ui
