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
QImage rasterisedImage(const QString& svgResource, QSize size, qreal devicePixelRatio);

// The same picture as rasterise() makes it, taken from the set the build has
// rasterised already (ratios 1 and 2, the sizes the program shows it at) when
// it is there, else rasterised now. Throws as rasterise() does.
QPixmap prepared(const QString& svgResource, QSize size, qreal devicePixelRatio);

// The same as an image, which, unlike a pixmap, may be made on any thread.
QImage preparedImage(const QString& svgResource, QSize size, qreal devicePixelRatio);

// Whether the build's copy of the picture at that ratio is kept uncompressed
// in the program, to be read where it lies when first drawn: nothing to
// unpack ahead, and nothing of it read before then.
bool readInPlace(const QString& svgResource, qreal devicePixelRatio);

// Where the build puts its rasterised copies of a picture at one ratio (all
// the sizes it rasterised): ":/art/items/ImageKey.svg" at 2 is
// ":/pictures/items/ImageKey@2x.pic".
QString preparedFile(const QString& svgResource, int ratio);

// The transparency rule of raster pictures: every pixel whose colour equals
// the bottom-left pixel's becomes transparent, enclosed ones included.
QImage withBottomLeftTransparent(const QImage& image);

} // namespace mrkuz::ui
