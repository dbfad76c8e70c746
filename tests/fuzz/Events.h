#pragma once

#include "CuePlayer.h"
#include "Game.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrkuz::robust {

// One event the main window can hand to the rules, or a change to which
// cues fail (a sound file breaking or being put back).
struct Event {
    enum class Op : std::uint8_t {
        KeyDown,  // value: the key code
        KeyUp,    // value: the key code
        Use,      // the "Użyj" menu item
        Start,    // a click on START
        Clock,    // value: how many one-second ticks in a row
        Walk,     // the walking timer's tick (only while it is armed)
        Activate, // value: the window's outer width
        Fail,     // value: the cue that starts failing, kAllCues for all
        Heal,     // value: the cue that plays again, kAllCues for all
    };
    Op op;
    int value = 0;
    bool operator==(const Event&) const = default;
};

inline constexpr int kAllCues = -1;

// The byte form of an event list, as the fuzzer mutates it. Every byte
// string decodes to some list: the first byte of an event chooses its kind,
// the bytes after it (one, two or four, little-endian) give its value, and a
// value cut off by the end of the input ends the list.
std::vector<Event> decode(const std::uint8_t* data, std::size_t size);
std::string encode(const std::vector<Event>& events);

// A replay script (the mrkuz-replay language) as events; throws
// std::invalid_argument naming the line for a line that does not parse.
std::vector<Event> eventsOfScript(std::string_view script);

// A cue player that plays nothing and refuses the cues marked as failing.
class SwitchableCuePlayer final : public CuePlayer {
public:
    void open(std::string_view soundDir, Cue cue) override;
    void play() override {}

    void setFailing(int cue, bool failing);
    bool anyFailing() const { return failing_.any(); }

private:
    std::bitset<kCueCount> failing_;
};

// What must hold for every state the rules can reach; the text of the first
// rule broken, or nothing.
std::optional<std::string> brokenInvariant(const GameState& state);

// Whether one event may move the quest from stage `before` to `after`: it
// stays, START brings it back to 0, or it takes one step of the quest with
// the key or action that step belongs to.
bool stageChangeAllowed(int before, int after, const Event& event);

// The rules played event by event, as the window plays them, checked after
// every event. The window catches a cue error, shows it and goes on, and so
// does this.
class CheckedGame {
public:
    static constexpr int kOuterWidth = 751;

    CheckedGame();

    // Plays one event; the text of the rule it broke, or nothing.
    std::optional<std::string> play(const Event& event);

    const GameState& state() const { return game_.state(); }
    long cueErrors() const { return cueErrors_; }

private:
    std::optional<std::string> playOnce(const Event& event);
    std::optional<std::string> guarded(const Event& event);

    SwitchableCuePlayer player_;
    Game game_;
    long cueErrors_ = 0;
};

std::string describe(const Event& event);

} // namespace mrkuz::robust
