#pragma once

#include "Event.h"

namespace mrkuz::ui {

class TMainForm;

// Plays events into the real main window as the window system and the
// player would deliver them: keys as key events (a key pressed again while
// held comes as X11 sends a held key, an auto-repeated release and press),
// START as a left click on its label, Use through the context menu's
// "Użyj" action, the timers' ticks straight to the game session as its own
// timers hand them over, an activation as the window's activation event.
// Everything is sent at once, without running the event loop, so the
// session's timers never tick by themselves in between.
class EventPlayer {
public:
    explicit EventPlayer(TMainForm& form) : form_(form) {}

    void play(const Event& event);

private:
    void sendKey(bool press, int code, bool autoRepeat);

    TMainForm& form_;
    int held_ = -1;
};

} // namespace mrkuz::ui
