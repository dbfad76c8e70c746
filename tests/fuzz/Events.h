#pragma once

#include "Game.h"
#include "Replay.h"
#include "Script.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrkuz::robust {

using replay::Command;

// The byte form of a command list, as the fuzzer mutates it: events for the
// game and the driver's width, fail and heal. Every byte string decodes to
// some list: the first byte of a command chooses its kind, the bytes after
// it (one, two or four, little-endian) give its value, and a value cut off
// by the end of the input ends the list. A run of clock ticks takes two
// bytes. Dumps are not part of it.
std::vector<Command> decode(const std::uint8_t* data, std::size_t size);
std::string encode(const std::vector<Command>& commands);

// A replay script as commands, dumps left out; throws std::invalid_argument
// naming the line for a line that does not parse.
std::vector<Command> commandsOfScript(std::string_view script);

// What must hold for every state the rules can reach; the text of the first
// rule broken, or nothing.
std::optional<std::string> brokenInvariant(const GameState& state);

// Whether one event may move the quest from stage `before` to `after`: it
// stays, START brings it back to 0, or it takes one step of the quest with
// the key or action that step belongs to.
bool stageChangeAllowed(int before, int after, const Event& event);

// The rules played command by command, as the replay driver plays them,
// checked after every event.
class CheckedGame {
public:
    // Plays one command; the text of the rule it broke, or nothing.
    std::optional<std::string> play(const Command& command);

    const GameState& state() const { return target_.game().state(); }
    long cueErrors() const { return target_.errors(); }

private:
    std::optional<std::string> playEvent(const Event& event);

    replay::RulesTarget target_;
};

} // namespace mrkuz::robust
