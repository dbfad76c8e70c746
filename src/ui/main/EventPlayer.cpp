#include "EventPlayer.h"

#include "Game.h"
#include "Keys.h"
#include "MainForm.h"
#include "Overloaded.h"
#include "StatusPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace mrkuz::ui {

namespace {

// The rules act on five keys only. Every other code arrives as a key that
// the window has no use for either, so that a code which happens to be one
// of the window's own keys (P pauses, say) means to the window what it
// means to the rules: nothing but a key.
Qt::Key windowKeyOf(int code) {
    const bool theRules =
        std::find(key::kGameKeys.begin(), key::kGameKeys.end(), code) != key::kGameKeys.end();
    return theRules ? qtKeyOf(code) : Qt::Key_unknown;
}

void leftClick(QWidget& widget) {
    const QPointF at = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
}
} // namespace

void EventPlayer::sendKey(bool press, int code, bool autoRepeat) {
    QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, windowKeyOf(code), Qt::NoModifier,
                QString(), autoRepeat);
    QCoreApplication::sendEvent(&form_, &e);
}

void EventPlayer::play(const Event& event) {
    std::visit(Overloaded{
                   [&](const event::KeyDown& k) {
                       if (held_ == k.key) {
                           sendKey(false, k.key, true);
                           sendKey(true, k.key, true);
                       } else {
                           sendKey(true, k.key, false);
                           held_ = k.key;
                       }
                   },
                   [&](const event::KeyUp& k) {
                       sendKey(false, k.key, false);
                       if (held_ == k.key)
                           held_ = -1;
                   },
                   [&](const event::Use&) { form_.useAction()->trigger(); },
                   [&](const event::Start&) { leftClick(*form_.statusBar()->startLabel()); },
                   // The timers' ticks reach the session as its own timers
                   // hand them over.
                   [&](const event::ClockTick& tick) { form_.session().apply(tick); },
                   [&](const event::WalkTick& tick) { form_.session().apply(tick); },
                   [&](const event::Activate&) {
                       QEvent activate(QEvent::WindowActivate);
                       QCoreApplication::sendEvent(&form_, &activate);
                   },
               },
               event);
}

} // namespace mrkuz::ui
