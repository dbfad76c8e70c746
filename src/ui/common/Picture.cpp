#include "Picture.h"

#include "PictureFile.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace mrkuz::ui {

QSize ownSize(const QString& svgResource) {
    // Reading the whole drawing only to learn its size costs as much as
    // drawing it: the root element's width and height in plain pixels are
    // enough. Anything else (units, a size from the viewBox alone, a file that
    // is no SVG) goes to the renderer, which decides as before.
    QFile file(svgResource);
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&file);
        if (xml.readNextStartElement() && xml.name() == QLatin1String("svg")) {
            const auto pixels = [&](QLatin1String name) {
                QStringView value = xml.attributes().value(name);
                if (value.endsWith(QLatin1String("px")))
                    value.chop(2);
                bool ok = false;
                const int n = value.toInt(&ok);
                return ok && n > 0 ? n : 0;
            };
            const int width = pixels(QLatin1String("width"));
            const int height = pixels(QLatin1String("height"));
            if (width > 0 && height > 0)
                return {width, height};
        }
    }
    QSvgRenderer renderer(svgResource);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap rasterise(const QString& svgResource, QSize size, qreal devicePixelRatio) {
    return QPixmap::fromImage(rasterisedImage(svgResource, size, devicePixelRatio));
}

QImage rasterisedImage(const QString& svgResource, QSize size, qreal devicePixelRatio) {
    QSvgRenderer renderer(svgResource);
    if (!renderer.isValid())
        throw std::runtime_error("cannot read picture " + svgResource.toStdString());
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QString preparedFile(const QString& svgResource, int ratio) {
    QString path = svgResource;
    if (path.startsWith(QLatin1String(":/art/")))
        path.replace(0, 6, QStringLiteral(":/pictures/"));
    if (path.endsWith(QLatin1String(".svg")))
        path.chop(4);
    return path + QStringLiteral("@%1x.pic").arg(ratio);
}

namespace {

int preparedRatio(qreal devicePixelRatio) {
    return devicePixelRatio == 1.0 ? 1 : devicePixelRatio == 2.0 ? 2 : 0;
}

} // namespace

bool readInPlace(const QString& svgResource, qreal devicePixelRatio) {
    const int ratio = preparedRatio(devicePixelRatio);
    if (ratio == 0)
        return false;
    const QResource file(preparedFile(svgResource, ratio));
    return file.isValid() && file.compressionAlgorithm() == QResource::NoCompression;
}

namespace {

QImage fromPreparedFile(const QString& svgResource, QSize size, qreal devicePixelRatio) {
    const int ratio = preparedRatio(devicePixelRatio);
    if (ratio == 0)
        return {};
    const QResource file(preparedFile(svgResource, ratio));
    if (!file.isValid())
        return {};
    // A file kept uncompressed in the program is read where it lies; a
    // compressed one is unpacked, and lends the unpacked buffer.
    QImage image =
        file.compressionAlgorithm() == QResource::NoCompression
            ? picturefile::decodeInPlace(QByteArrayView(file.data(), qsizetype(file.size())), size,
                                         devicePixelRatio)
            : picturefile::decode(file.uncompressedData(), size);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

QImage preparedImage(const QString& svgResource, QSize size, qreal devicePixelRatio) {
    QImage image = fromPreparedFile(svgResource, size, devicePixelRatio);
    return image.isNull() ? rasterisedImage(svgResource, size, devicePixelRatio) : image;
}

QPixmap prepared(const QString& svgResource, QSize size, qreal devicePixelRatio) {
    // Kept in the format the build chose (16 bits a pixel for the large
    // scenes other than the house) instead of the screen's.
    return QPixmap::fromImage(preparedImage(svgResource, size, devicePixelRatio),
                              Qt::NoFormatConversion);
}

QImage withBottomLeftTransparent(const QImage& image) {
    if (image.isNull())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return result;
}

} // namespace mrkuz::ui
