#pragma once

#include "Events.h"
#include "Keys.h"
#include "MainForm.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace mrkuz::soak {

// Plays events on the real main window the way its own event loop would
// deliver them: keys as key events (a key pressed again while held comes as
// X11 sends a held key: an auto-repeated release and press), the timers'
// ticks through their handlers, START and Use through theirs.
class WindowDriver {
public:
    explicit WindowDriver(ui::TMainForm& form) : form_(form) {}

    static Qt::Key qtKeyOf(int code) {
        const Qt::Key known = ui::qtKeyOf(code);
        // Any other code: one of the keys the game has no use for.
        return known != Qt::Key_unknown ? known : static_cast<Qt::Key>(Qt::Key_F1 + code % 12);
    }

    // Plays one event; cue failures are the caller's (the player is real).
    void play(const robust::Event& e) {
        using Op = robust::Event::Op;
        switch (e.op) {
        case Op::KeyDown:
            if (held_ == e.value) {
                send(QEvent::KeyRelease, e.value, true);
                send(QEvent::KeyPress, e.value, true);
            } else {
                send(QEvent::KeyPress, e.value, false);
                held_ = e.value;
            }
            break;
        case Op::KeyUp:
            send(QEvent::KeyRelease, e.value, false);
            if (held_ == e.value)
                held_ = -1;
            break;
        case Op::Use:
            form_.UseClick();
            break;
        case Op::Start:
            form_.Label1Click();
            break;
        case Op::Clock:
            for (int i = 0; i < e.value; ++i)
                form_.Timer1Timer();
            break;
        case Op::Walk:
            if (form_.walkingTimer().isActive())
                form_.TimerFazyTimer();
            break;
        case Op::Activate:
        case Op::Fail:
        case Op::Heal:
            break;
        }
    }

private:
    void send(QEvent::Type type, int code, bool autoRepeat) {
        QKeyEvent event(type, qtKeyOf(code), Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(&form_, &event);
    }

    ui::TMainForm& form_;
    int held_ = -1;
};

} // namespace mrkuz::soak
