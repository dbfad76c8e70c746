#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <vector>

namespace mrkuz::ui::picturefile {

// The file of rasterised pictures that the build writes (mrkuz-prerender)
// and the program reads: "MRKZPIC1" and the number of pictures, then for
// each its logical width and height, its pixel width and height, its
// QImage::Format, its bytes per line and where its pixels start, each a
// 64-bit number; then the pixels.
struct Picture {
    QSize logicalSize;
    QImage image;
};

QByteArray encode(const std::vector<Picture>& pictures);

// The picture of that logical size, or a null image when the file holds
// none or is not such a file (a damaged file is refused, never read past).
// The picture of a file that holds one alone keeps the file's own buffer.
QImage decode(QByteArray file, QSize logicalSize);

// The same at the given device pixel ratio, read where the file lies, which
// must stay there for as long as the program runs (a resource kept
// uncompressed in the program): the picture's pixels are the file's own,
// copied only before something is written to them.
QImage decodeInPlace(QByteArrayView file, QSize logicalSize, qreal devicePixelRatio = 1.0);

} // namespace mrkuz::ui::picturefile
