/*
 * Draws the veil of a paused game and swallows the mouse events that land on it. Painting and hit
 * testing both work in the client's unscaled coordinates, whatever size the window has.
 */
#include "PauseOverlay.h"

#include "Fonts.h"
#include "Layout.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace mrkuz::ui {

PauseOverlay::PauseOverlay(QWidget* parent) : QWidget(parent), DrawnAtScale(*this, kClientSize) {
    setObjectName(QStringLiteral("PauseOverlay"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(title());
    setAccessibleDescription(hint());
    // Hidden explicitly, so that showing the parent does not bring the veil up with it.
    hide();
}

void PauseOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    beginScaled(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(0, 0), kClientSize), QColor(16, 24, 40, 150));

    // The words in a soft box in the middle of the scene.
    const QRect scene(QPoint(0, 0), kSceneSize);
    const QRect box(scene.center() - QPoint(170, 60), QSize(340, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawRoundedRect(box, 12, 12);

    painter.setPen(Qt::white);
    painter.setFont(sansFont(40, true));
    // The title's strip ends 70 below the box's top (120 - 50) and the hint's starts at 76,
    // leaving 6 between them.
    painter.drawText(box.adjusted(0, 12, 0, -50), Qt::AlignHCenter | Qt::AlignBottom, title());
    painter.setPen(QColor(220, 225, 235));
    painter.setFont(sansFont(15, false));
    painter.drawText(box.adjusted(0, 76, 0, -10), Qt::AlignHCenter | Qt::AlignTop, hint());
}

void PauseOverlay::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // These two are stored copies and must be set anew; the painted words are translated at
        // each paint.
        setAccessibleName(title());
        setAccessibleDescription(hint());
        update();
    }
    QWidget::changeEvent(event);
}

void PauseOverlay::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void PauseOverlay::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Only the place of release counts, wherever on the veil the press began.
    if (event->button() == Qt::LeftButton &&
        startArea_.contains(ownPoint(event->position()).toPoint()))
        emit startClicked();
}
void PauseOverlay::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
void PauseOverlay::contextMenuEvent(QContextMenuEvent* event) {
    // Left ignored, the event would pass on to the parent widget.
    event->accept();
}

} // namespace mrkuz::ui
