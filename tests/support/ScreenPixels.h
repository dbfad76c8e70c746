#pragma once

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstring>
#include <optional>

namespace mrkuz::test {

// The pixels of a window as the window system holds them: on the offscreen
// platform its backing store, on X11 the server's picture of the window
// (GetImage). Nothing is painted for it.
inline QImage pixelsOnScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen)
        return {};
    QImage image = screen->grabWindow(window.winId()).toImage();
    // Under QT_SCALE_FACTOR the offscreen platform's grab takes the window's
    // logical size of its pixels, a corner of them: its backing store's
    // picture is read whole instead.
    const QSize whole = window.size() * window.devicePixelRatio();
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && image.size() != whole &&
        window.backingStore() && window.backingStore()->paintDevice() &&
        window.backingStore()->paintDevice()->devType() == QInternal::Image)
        image = static_cast<const QImage*>(window.backingStore()->paintDevice())->copy();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The window painted anew from what its widgets hold now, in screen pixels.
inline QImage paintedAnew(QWidget& window) {
    QImage image = window.grab().toImage();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle that holds every pixel in which the two pictures
// differ (the whole of the larger when their sizes differ); nothing when they
// are the same.
inline std::optional<QRect> differingArea(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    // Both are 0xffRRGGBB a pixel, so equal pixels are equal words.
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(rowA, rowB, sizeof(QRgb) * a.width()) == 0)
            continue;
        for (int x = 0; x < a.width(); ++x)
            if (rowA[x] != rowB[x])
                area |= QRect(x, y, 1, 1);
    }
    if (area.isEmpty())
        return std::nullopt;
    return area;
}

} // namespace mrkuz::test
