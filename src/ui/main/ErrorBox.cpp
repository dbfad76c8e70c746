/*
 * Builds and runs the modal error box, enlarging its font, icon and button icon when the scale
 * callback gives more than 1. Without a callback, or at 1 or less, the box keeps the style's own
 * sizes.
 */
#include "ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>

namespace mrkuz::ui {

QString errorBoxText(const QString& message) {
    // "Why?" becomes "Why?.", while "Done!" stays as it is, because '!' comes before '.' in the
    // character codes.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

namespace {
// The stop sign of the box drawn for its size: the style's own comes in small
// sizes only, which would look blurred larger.
QPixmap stopIcon(int size, qreal ratio) {
    // The pixmap holds device pixels, 96 by 96 for size 48 at ratio 2, while the drawing below
    // stays in logical units.
    QPixmap icon(QSize(size, size) * ratio);
    icon.setDevicePixelRatio(ratio);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(size * 0.03, size * 0.03, size * 0.94, size * 0.94);
    painter.setPen(QPen(QColor(128, 0, 0), size / 32.0));
    painter.setBrush(QColor(215, 30, 30));
    painter.drawEllipse(disc);
    painter.setPen(QPen(Qt::white, size * 0.12, Qt::SolidLine, Qt::RoundCap));
    const qreal a = size * 0.32, b = size * 0.68;
    painter.drawLine(QPointF(a, a), QPointF(b, b));
    painter.drawLine(QPointF(b, a), QPointF(a, b));
    return icon;
}
} // namespace

void MessageBoxReporter::report(const QString& message) {
    // Guarded, because the window may be destroyed while exec runs its event loop.
    QPointer<QWidget> wasActive = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("MrKuz"), errorBoxText(message),
                    QMessageBox::Ok, wasActive);
    box.setWindowModality(Qt::ApplicationModal);
    if (const qreal scale = scale_ ? scale_() : 1.0; scale > 1.0) {
        QFont larger = box.font();
        // A font set in points reports a pixel size of -1, so whichever unit is in use is the one
        // scaled.
        if (larger.pixelSize() > 0)
            larger.setPixelSize(qRound(larger.pixelSize() * scale));
        else
            larger.setPointSizeF(larger.pointSizeF() * scale);
        box.setFont(larger);
        const int icon = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        box.setIconPixmap(stopIcon(qRound(icon * scale), box.devicePixelRatioF()));
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            ok->setIconSize(ok->iconSize() * scale);
    }
    box.exec();
    if (wasActive) {
        wasActive->raise();
        wasActive->activateWindow();
    }
}

} // namespace mrkuz::ui
