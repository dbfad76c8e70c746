#pragma once

#include "Cue.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mrkuz::replay {

// One line of a replay script, parsed.
struct KeyDown {
    int key;
    bool operator==(const KeyDown&) const = default;
};
struct KeyUp {
    int key;
    bool operator==(const KeyUp&) const = default;
};
struct Use {
    bool operator==(const Use&) const = default;
};
struct Start {
    bool operator==(const Start&) const = default;
};
struct ClockTick {
    bool operator==(const ClockTick&) const = default;
};
struct WalkTick {
    bool operator==(const WalkTick&) const = default;
};
struct Activate {
    bool operator==(const Activate&) const = default;
};
struct Width {
    int outerWidth;
    bool operator==(const Width&) const = default;
};
struct Fail {
    std::optional<Cue> cue;
    bool operator==(const Fail&) const = default;
}; // no cue: every cue
struct Heal {
    std::optional<Cue> cue;
    bool operator==(const Heal&) const = default;
};
struct Dump {
    bool operator==(const Dump&) const = default;
};

using Command = std::variant<KeyDown, KeyUp, Use, Start, ClockTick, WalkTick, Activate, Width, Fail,
                             Heal, Dump>;

// The outcome of parsing a line: nothing to do (blank or comment), a
// command, or the reason the line is wrong.
struct Parsed {
    std::optional<Command> command;
    std::string error; // empty when the line is fine
};

Parsed parseLine(std::string_view line);

} // namespace mrkuz::replay
