#include "Picture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

namespace mrkuz::ui {

QSize ownSize(const QString& svgResource) {
    QSvgRenderer renderer(svgResource);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap rasterise(const QString& svgResource, QSize size, qreal devicePixelRatio) {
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
    return QPixmap::fromImage(std::move(image));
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
