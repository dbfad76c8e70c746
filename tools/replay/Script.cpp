#include "Script.h"

#include <charconv>
#include <limits>
#include <vector>

namespace mrkuz::replay {

namespace {

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
            ++end;
        if (end > i)
            out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// A whole decimal number within [lo, hi], or nothing.
std::optional<int> number(std::string_view word, long lo, long hi) {
    long value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < lo || value > hi)
        return std::nullopt;
    return static_cast<int>(value);
}

constexpr int kMaxKeyCode = 0xFFFF;

std::optional<int> keyCode(std::string_view word) {
    struct Named {
        std::string_view name;
        int code;
    };
    static constexpr Named kNames[] = {
        {"space", 32}, {"left", 37}, {"up", 38}, {"right", 39}, {"down", 40},
    };
    for (const Named& n : kNames)
        if (word == n.name)
            return n.code;
    return number(word, 0, kMaxKeyCode);
}

Parsed fine(Command c) {
    return {std::move(c), {}};
}
Parsed wrong(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

} // namespace

Parsed parseLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::vector<std::string_view> w = words(line);
    if (w.empty() || w[0].front() == '#')
        return {};

    const std::string_view verb = w[0];
    const std::string quoted = "'" + std::string(verb) + "'";

    struct PlainCommand {
        std::string_view name;
        Command (*make)();
    };
    static constexpr PlainCommand kPlain[] = {
        {"use", []() -> Command { return Use{}; }},
        {"start", []() -> Command { return Start{}; }},
        {"clock", []() -> Command { return ClockTick{}; }},
        {"walk", []() -> Command { return WalkTick{}; }},
        {"activate", []() -> Command { return Activate{}; }},
        {"dump", []() -> Command { return Dump{}; }},
    };
    for (const PlainCommand& plain : kPlain) {
        if (verb != plain.name)
            continue;
        if (w.size() != 1)
            return wrong(quoted + " takes no argument");
        return fine(plain.make());
    }

    if (verb == "down" || verb == "up") {
        if (w.size() != 2)
            return wrong(quoted + " takes one key");
        const auto k = keyCode(w[1]);
        if (!k)
            return wrong("bad key '" + std::string(w[1]) +
                         "': a code 0 to 65535 or space, left, up, right, down");
        return verb == "down" ? fine(KeyDown{*k}) : fine(KeyUp{*k});
    }
    if (verb == "width") {
        if (w.size() != 2)
            return wrong("'width' takes one number of pixels");
        const auto n = number(w[1], 0, std::numeric_limits<int>::max());
        if (!n)
            return wrong("bad width '" + std::string(w[1]) +
                         "': a whole number of pixels, 0 or more");
        return fine(Width{*n});
    }
    if (verb == "fail" || verb == "heal") {
        if (w.size() != 2)
            return wrong(quoted + " takes a cue number or 'all'");
        std::optional<Cue> cue;
        if (w[1] != "all") {
            const auto n = number(w[1], 0, kCueCount - 1);
            cue = n ? cueNumbered(*n) : std::nullopt;
            if (!cue)
                return wrong("bad cue '" + std::string(w[1]) + "': 0 to 23 or 'all'");
        }
        return verb == "fail" ? fine(Fail{cue}) : fine(Heal{cue});
    }
    return wrong("unknown command " + quoted);
}

} // namespace mrkuz::replay
