#pragma once

#include "Cue.h"
#include "Event.h"
#include "Quoted.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mrkuz::replay {

// The driver's own commands, beside the game's events.
struct Width { // the outer width that the next activation takes
    int outerWidth;
    bool operator==(const Width&) const = default;
};
struct Fail { // from now on this cue's file cannot be opened; no cue: every cue
    std::optional<Cue> cue;
    bool operator==(const Fail&) const = default;
};
struct Heal { // the cue's file opens again
    std::optional<Cue> cue;
    bool operator==(const Heal&) const = default;
};
struct Dump {
    bool operator==(const Dump&) const = default;
};

// One line of a replay script, parsed: an event for the game, or one of the
// driver's commands.
using Command = std::variant<Event, Width, Fail, Heal, Dump>;

// The outcome of parsing a line: nothing to do (blank or comment), a
// command, or the reason the line is wrong.
struct Parsed {
    std::optional<Command> command;
    std::string error; // empty when the line is fine
};

Parsed parseLine(std::string_view line);

// The command as a line of the language; parseLine() reads it back.
std::string describe(const Command& command);

using mrkuz::quoted; // error messages show the script's words as the program shows its own

} // namespace mrkuz::replay
