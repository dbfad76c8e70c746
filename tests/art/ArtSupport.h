#pragma once

#include "Picture.h"

#include <QImage>
#include <QString>

namespace mrkuz::test {

// A picture rasterised as the game does, as plain ARGB pixels for checking.
inline QImage render(const QString& resource, QSize size, qreal dpr = 1.0) {
    QImage image =
        mrkuz::ui::rasterise(resource, size, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace mrkuz::test
