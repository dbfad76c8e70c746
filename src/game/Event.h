#pragma once

#include <string>
#include <variant>

namespace mrkuz {

class Game;

// What reaches the main window from outside: the player's keys and clicks,
// the two timers' ticks and the window system's activation. Everything that
// feeds the game (the window, the replay driver, the fuzzer, the soaks, the
// benchmarks) speaks these.
namespace event {
struct KeyDown {
    int key; // virtual-key code
    bool operator==(const KeyDown&) const = default;
};
struct KeyUp {
    int key;
    bool operator==(const KeyUp&) const = default;
};
struct Use { // the context menu's "Użyj", which acts only while enabled
    bool operator==(const Use&) const = default;
};
struct Start { // a click on START
    bool operator==(const Start&) const = default;
};
struct ClockTick { // Timer1, every kClockTickMs
    bool operator==(const ClockTick&) const = default;
};
struct WalkTick { // TimerFazy falls due: its tick runs only while it is armed
    bool operator==(const WalkTick&) const = default;
};

// How often the two timers fall due, in milliseconds: the clock every
// second, the walking timer a tenth of a second after it was armed.
inline constexpr int kClockTickMs = 1000;
inline constexpr int kWalkTickMs = 100;
struct Activate { // the main window becomes the active window
    bool operator==(const Activate&) const = default;
};
} // namespace event

using Event = std::variant<event::KeyDown, event::KeyUp, event::Use, event::Start, event::ClockTick,
                           event::WalkTick, event::Activate>;

// The usual outer width of the main window: its client width of 745 pixels
// and a 3-pixel frame on each side.
inline constexpr int kUsualOuterWidth = 751;

// Hands one event to the rules as the main window's handlers would; an
// activation takes `outerWidth` as the window's width. A cue error leaves
// this as it leaves the handler.
void apply(Game& game, const Event& event, int outerWidth);

// The event as a line of the replay language ("down 39", "clock", ...).
std::string describe(const Event& event);

} // namespace mrkuz
