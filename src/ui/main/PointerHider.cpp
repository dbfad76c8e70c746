/*
 * Drives the pointer's hiding from a single-shot timer and an event filter on the whole
 * application, so that movement over child widgets counts too. Each mouse move, press, hover move
 * or wheel event shows the pointer and restarts the countdown; hide() runs when it expires. The
 * flag hidden_ keeps setting and unsetting the window's cursor in pairs.
 */
#include "PointerHider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace mrkuz::ui {

PointerHider::PointerHider(QWidget* window) : QObject(window), window_(window) {
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleMs);
    connect(&idle_, &QTimer::timeout, this, &PointerHider::hide);
}

void PointerHider::setOn(bool on) {
    if (on == on_)
        return;
    on_ = on;
    if (on) {
        QCoreApplication::instance()->installEventFilter(this);
        idle_.start();
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
        idle_.stop();
        show();
    }
}

bool PointerHider::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
        type == QEvent::HoverMove || type == QEvent::Wheel) {
        show();
        idle_.start();
    }
    // The base filter returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

void PointerHider::hide() {
    if (!window_ || hidden_)
        return;
    // Not while a menu or a dialog is open over the window.
    if (!window_->isActiveWindow()) {
        // The timer fires once only, so without this restart nothing would try again until the
        // next mouse event.
        idle_.start();
        return;
    }
    hidden_ = true;
    window_->setCursor(Qt::BlankCursor);
}

void PointerHider::show() {
    if (!window_ || !hidden_)
        return;
    hidden_ = false;
    window_->unsetCursor();
}

} // namespace mrkuz::ui
