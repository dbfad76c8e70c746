/*
 * Turns one line of a script into a command, or into the reason it is refused. parseLine splits
 * the line into words, looks the first up among the commands without arguments, then tries those
 * that take one. Numbers, keys and cues are range-checked here, so a command that comes out holds
 * checked values. describe goes the other way, from a command to text.
 */
#include "Script.h"

#include "Game.h"
#include "Overloaded.h"

#include <charconv>
#include <limits>
#include <vector>

namespace mrkuz::replay {

namespace {

// The words are views into `line` and last only as long as its text. Runs of blanks count as one:
// "down  32 " gives "down" and "32".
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
    // The end check refuses trailing text such as "12px", and ec a number too big for long. The
    // range is tested before the cast, so the int holds the same value.
    if (ec != std::errc() || end != word.data() + word.size() || value < lo || value > hi)
        return std::nullopt;
    return static_cast<int>(value);
}

// 65535, which the "bad key" message in parseLine spells out; the two must agree.
constexpr int kMaxKeyCode = 0xFFFF;

struct NamedKey {
    std::string_view name;
    int code;
};
constexpr NamedKey kNamedKeys[] = {
    {"space", key::kSpace}, {"left", key::kLeft}, {"up", key::kUp},
    {"right", key::kRight}, {"down", key::kDown},
};

std::optional<int> keyCode(std::string_view word) {
    for (const NamedKey& n : kNamedKeys)
        if (word == n.name)
            return n.code;
    return number(word, 0, kMaxKeyCode);
}

// The lines that take no argument.
struct PlainCommand {
    std::string_view name;
    Command command;
};
const PlainCommand kPlain[] = {
    {"use", Event{event::Use{}}},           {"start", Event{event::Start{}}},
    {"clock", Event{event::ClockTick{}}},   {"walk", Event{event::WalkTick{}}},
    {"activate", Event{event::Activate{}}}, {"dump", Dump{}},
};

Parsed fine(Command c) {
    return {std::move(c), {}};
}
// A non-empty reason is what marks a line as bad; a blank line or a remark has neither command nor
// reason.
Parsed wrong(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

std::string cueWord(const std::optional<Cue>& cue) {
    return cue ? std::to_string(numberOf(*cue)) : std::string("all");
}

} // namespace

Parsed parseLine(std::string_view line) {
    // getline leaves the '\r' of a CRLF line ending, which would otherwise stick to the last word.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::vector<std::string_view> w = words(line);
    // words() gives no empty word, so front() has a character to read. A '#' counts only at the
    // start of the first word: "use # now" is refused for its argument.
    if (w.empty() || w[0].front() == '#')
        return {};

    const std::string_view verb = w[0];
    for (const PlainCommand& plain : kPlain) {
        if (verb != plain.name)
            continue;
        if (w.size() != 1)
            return wrong(quoted(verb) + " takes no argument");
        return fine(plain.command);
    }

    if (verb == "down" || verb == "up") {
        if (w.size() != 2)
            return wrong(quoted(verb) + " takes one key");
        // "up" is both a verb and a key name, so "up up" releases the up key.
        const auto k = keyCode(w[1]);
        if (!k)
            return wrong("bad key " + quoted(w[1]) +
                         ": a code 0 to 65535 or space, left, up, right, down");
        return verb == "down" ? fine(Event{event::KeyDown{*k}}) : fine(Event{event::KeyUp{*k}});
    }
    if (verb == "width") {
        if (w.size() != 2)
            return wrong("'width' takes one number of pixels");
        const auto n = number(w[1], 0, std::numeric_limits<int>::max());
        if (!n)
            return wrong("bad width " + quoted(w[1]) + ": a whole number of pixels, 0 or more");
        return fine(Width{*n});
    }
    if (verb == "fail" || verb == "heal") {
        if (w.size() != 2)
            return wrong(quoted(verb) + " takes a cue number or 'all'");
        // Left empty for "all", which setFailing and cueWord read the same way.
        std::optional<Cue> cue;
        if (w[1] != "all") {
            const auto n = number(w[1], 0, kCueCount - 1);
            cue = n ? cueNumbered(*n) : std::nullopt;
            // Reached with no cue for text that is no number, one out of range, or one cueNumbered
            // does not know. The range in the message is fixed text and must follow kCueCount.
            if (!cue)
                return wrong("bad cue " + quoted(w[1]) + ": 0 to 23 or 'all'");
        }
        return verb == "fail" ? fine(Fail{cue}) : fine(Heal{cue});
    }
    // Verbs are compared exactly, so "Use" ends up here.
    return wrong("unknown command " + quoted(verb));
}

std::string describe(const Command& command) {
    // The qualified mrkuz::describe is the one for events; this function takes a Command, which an
    // Event converts to.
    return std::visit(Overloaded{
                          [](const Event& e) { return mrkuz::describe(e); },
                          [](const Width& w) { return "width " + std::to_string(w.outerWidth); },
                          [](const Fail& f) { return "fail " + cueWord(f.cue); },
                          [](const Heal& h) { return "heal " + cueWord(h.cue); },
                          [](const Dump&) { return std::string("dump"); },
                      },
                      command);
}

} // namespace mrkuz::replay
