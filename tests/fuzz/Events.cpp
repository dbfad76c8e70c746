/*
 * Turns raw fuzzer bytes into game commands, writes commands back as such bytes, reads commands
 * from a replay script, and plays them on a game whose rules are checked after each event. decode
 * takes a kind byte followed by a fixed number of argument bytes for that kind, low byte first;
 * encode writes the same layout, so the two have to change together. Both work on the Command list
 * that commandsOfScript also yields, which lets a script become fuzzer input. CheckedGame::play
 * takes the commands one at a time and returns a description of the first broken rule, or nothing.
 */
#include "Events.h"

#include "Overloaded.h"

#include <algorithm>
#include <array>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <variant>

namespace mrkuz::robust {

namespace {

// The first byte of a command, modulo kKinds.
enum Kind : std::uint8_t {
    kNamedKeyDown, // + 1 byte: one of kNamedKeys
    kNamedKeyUp,   // + 1 byte
    kAnyKeyDown,   // + 2 bytes: any code 0 to 65535
    kAnyKeyUp,     // + 2 bytes
    kUse,
    kStart,
    kOneTick,
    kWalk,
    kActivate,
    kWidth,     // + 4 bytes: a width 0 to INT_MAX
    kFail,      // + 1 byte: a cue, or kCueCount for all
    kHeal,      // + 1 byte
    kManyTicks, // + 1 byte: 2 to 257 ticks
    // The count of kinds, 13, so a first byte of 13 means the same as 0. Order matters: moving or
    // inserting a kind changes what previously saved inputs decode to.
    kKinds
};

constexpr const auto& kNamedKeys = key::kGameKeys;
// A run's argument byte holds the length less 2, so 255 + 2 is the longest run that fits.
constexpr int kLongestRun = 257;

int namedKeyIndex(int code) {
    for (std::size_t i = 0; i < kNamedKeys.size(); ++i)
        if (kNamedKeys[i] == code)
            return static_cast<int>(i);
    return -1;
}

// Low byte first, as decode reads it: 300 in two bytes becomes 0x2c, 0x01. Higher bits that do not
// fit are dropped.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

// There is one more remainder than there are cues; the extra one, kCueCount, is what byteOfCue
// writes for an empty cue.
std::optional<Cue> cueOfByte(std::uint32_t byte) {
    return cueNumbered(static_cast<int>(byte % (kCueCount + 1)));
}

std::uint32_t byteOfCue(const std::optional<Cue>& cue) {
    return static_cast<std::uint32_t>(cue ? numberOf(*cue) : kCueCount);
}

// A key in kNamedKeys takes two bytes, any other three. The longer form keeps just the low 16
// bits, so codes outside 0 to 65535 do not survive the round trip.
void putKey(std::string& out, bool down, int code) {
    if (const int named = namedKeyIndex(code); named >= 0) {
        put(out, down ? kNamedKeyDown : kNamedKeyUp, 1);
        put(out, static_cast<std::uint32_t>(named), 1);
    } else {
        put(out, down ? kAnyKeyDown : kAnyKeyUp, 1);
        put(out, static_cast<std::uint32_t>(code), 2);
    }
}

bool isTick(const Command& c) {
    const auto* e = std::get_if<Event>(&c);
    return e && std::holds_alternative<event::ClockTick>(*e);
}

} // namespace

std::vector<Command> decode(const std::uint8_t* data, std::size_t size) {
    std::vector<Command> out;
    std::size_t at = 0;
    // The value of `bytes` bytes after the kind, or nothing at the end.
    auto take = [&](int bytes) -> std::optional<std::uint32_t> {
        // Since at does not pass size, this subtraction cannot wrap around. Too few bytes left end
        // the decoding, and the commands found so far are kept.
        if (size - at < static_cast<std::size_t>(bytes))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint32_t>(data[at + i]) << (8 * i);
        at += static_cast<std::size_t>(bytes);
        return value;
    };
    while (at < size) {
        const auto kind = static_cast<Kind>(data[at++] % kKinds);
        std::optional<std::uint32_t> arg;
        switch (kind) {
        case kNamedKeyDown:
        case kNamedKeyUp: {
            if (!(arg = take(1)))
                return out;
            // The remainder makes each byte value name some key, so no input is rejected here.
            const int code = kNamedKeys[*arg % kNamedKeys.size()];
            out.emplace_back(kind == kNamedKeyDown ? Event{event::KeyDown{code}}
                                                   : Event{event::KeyUp{code}});
            break;
        }
        case kAnyKeyDown:
        case kAnyKeyUp: {
            if (!(arg = take(2)))
                return out;
            const int code = static_cast<int>(*arg);
            out.emplace_back(kind == kAnyKeyDown ? Event{event::KeyDown{code}}
                                                 : Event{event::KeyUp{code}});
            break;
        }
        case kUse:
            out.emplace_back(Event{event::Use{}});
            break;
        case kStart:
            out.emplace_back(Event{event::Start{}});
            break;
        case kOneTick:
            out.emplace_back(Event{event::ClockTick{}});
            break;
        case kWalk:
            out.emplace_back(Event{event::WalkTick{}});
            break;
        case kActivate:
            out.emplace_back(Event{event::Activate{}});
            break;
        case kWidth:
            if (!(arg = take(4)))
                return out;
            // Clearing the top bit keeps the int from going negative: 0xffffffff becomes
            // 2147483647.
            out.emplace_back(replay::Width{static_cast<int>(*arg & 0x7fffffffu)});
            break;
        case kFail:
        case kHeal:
            if (!(arg = take(1)))
                return out;
            if (kind == kFail)
                out.emplace_back(replay::Fail{cueOfByte(*arg)});
            else
                out.emplace_back(replay::Heal{cueOfByte(*arg)});
            break;
        case kManyTicks:
            if (!(arg = take(1)))
                return out;
            // Two is added because a single tick has its own kind: byte 0 gives 2 ticks, byte 255
            // gives 257.
            out.insert(out.end(), *arg + 2, Command{Event{event::ClockTick{}}});
            break;
        case kKinds:
            break;
        }
    }
    return out;
}

// Dump commands leave no bytes, as the format has no kind for them.
std::string encode(const std::vector<Command>& commands) {
    std::string out;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (isTick(commands[i])) {
            // Gathers neighbouring ticks: 300 in a row become a run of 257 and one of 43, written
            // as kManyTicks, 255, kManyTicks, 41.
            std::size_t run = 1;
            while (run < kLongestRun && i + run < commands.size() && isTick(commands[i + run]))
                ++run;
            if (run == 1) {
                put(out, kOneTick, 1);
            } else {
                put(out, kManyTicks, 1);
                put(out, static_cast<std::uint32_t>(run - 2), 1);
            }
            i += run - 1;
            continue;
        }
        // The ClockTick arm is not reached, since ticks were handled above, but std::visit needs a
        // handler for each alternative.
        std::visit(Overloaded{
                       [&](const Event& e) {
                           std::visit(
                               Overloaded{
                                   [&](const event::KeyDown& k) { putKey(out, true, k.key); },
                                   [&](const event::KeyUp& k) { putKey(out, false, k.key); },
                                   [&](const event::Use&) { put(out, kUse, 1); },
                                   [&](const event::Start&) { put(out, kStart, 1); },
                                   [&](const event::ClockTick&) { put(out, kOneTick, 1); },
                                   [&](const event::WalkTick&) { put(out, kWalk, 1); },
                                   [&](const event::Activate&) { put(out, kActivate, 1); },
                               },
                               e);
                       },
                       [&](const replay::Width& w) {
                           put(out, kWidth, 1);
                           put(out, static_cast<std::uint32_t>(w.outerWidth), 4);
                       },
                       [&](const replay::Fail& f) {
                           put(out, kFail, 1);
                           put(out, byteOfCue(f.cue), 1);
                       },
                       [&](const replay::Heal& h) {
                           put(out, kHeal, 1);
                           put(out, byteOfCue(h.cue), 1);
                       },
                       [&](const replay::Dump&) {},
                   },
                   commands[i]);
    }
    return out;
}

std::vector<Command> commandsOfScript(std::string_view script) {
    std::vector<Command> commands;
    int number = 0;
    while (!script.empty()) {
        // Counts each line, also those without a command, so that an error names the line as an
        // editor shows it.
        ++number;
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        // On a last line without a newline, end + 1 would wrap to 0, remove nothing and loop
        // forever, so the whole rest is removed instead.
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        const replay::Parsed parsed = replay::parseLine(line);
        if (!parsed.error.empty())
            throw std::invalid_argument("line " + std::to_string(number) + ": " + parsed.error);
        if (parsed.command && !std::holds_alternative<replay::Dump>(*parsed.command))
            commands.push_back(*parsed.command);
    }
    return commands;
}

std::optional<std::string> brokenInvariant(const GameState& s) {
    if (s.QuestStage < 0 || s.QuestStage > 14)
        return "the stage is " + std::to_string(s.QuestStage) + ", outside 0 to 14";
    if (s.heroTop != row::kTop && s.heroTop != row::kSecondFloor && s.heroTop != row::kFirstFloor &&
        s.heroTop != row::kGround)
        return "the hero's top is " + std::to_string(s.heroTop) + ", not one of the four rows";
    if (s.timeLeft < 0 || s.timeLeft > kFullTime)
        return "the time left is " + std::to_string(s.timeLeft) + ", outside 0 to 300";
    if (s.WalkFrame < 0 || s.WalkFrame > 7)
        return "WalkFrame is " + std::to_string(s.WalkFrame) + ", outside 0 to 7";
    for (const SceneObject& o : kSceneObjects)
        if (isWalkingFrame(o.obj) && s.isShown(o.obj))
            return "the frame control " + std::string(o.name) + " is visible";
    if (s.isShown(Obj::ImageApple))
        return std::string("ImageApple is visible");
    // An empty entry passes: the rule applies once a picture has been set.
    if (const auto& hero = s.pictureOf[index(Obj::ImageKuz)]; hero && !isWalkingFrame(*hero))
        return "the hero shows " + std::string(nameOf(*hero)) + ", not a walking frame";
    return std::nullopt;
}

// An unchanged stage passes for any event. Otherwise a Start may lead to 0 from any stage, and
// other events may advance by exactly one: 4 to 5 on the left key, 5 to 6 on a use, none from 14.
bool stageChangeAllowed(int before, int after, const Event& e) {
    if (after == before)
        return true;
    if (std::holds_alternative<event::Start>(e))
        return after == 0;
    if (after != before + 1)
        return false;
    const auto* down = std::get_if<event::KeyDown>(&e);
    const bool use = std::holds_alternative<event::Use>(e) || (down && down->key == key::kSpace);
    const bool left = down && down->key == key::kLeft;
    // Entering the bathroom, the first visit to the front door and reaching
    // it with the key happen on a step to the left; every other step of the
    // quest is a use.
    switch (before) {
    case 4:
    case 9:
    case 13:
        return left;
    default:
        return before >= 0 && before < 14 && use;
    }
}

// Commands that are not events go to replay::run unchecked, and what they print is thrown away.
std::optional<std::string> CheckedGame::play(const Command& command) {
    if (const auto* e = std::get_if<Event>(&command))
        return playEvent(*e);
    std::ostringstream ignored;
    replay::run(target_, command, ignored);
    return std::nullopt;
}

std::optional<std::string> CheckedGame::playEvent(const Event& event) {
    // Stage and error count are taken before the event, since the checks below compare them with
    // the values after it.
    const int stageBefore = state().QuestStage;
    const int errorsBefore = target_.errors();
    try {
        target_.play(event);
        target_.cues().takeAskedFor(); // nobody dumps them here
    } catch (const std::exception& e) {
        return std::string("an exception that is not a cue error: ") + e.what();
    } catch (...) {
        return std::string("an exception that is not a std::exception");
    }
    // Cue errors are expected while some cue is set to fail, so a changed count is reported just
    // when none is.
    if (target_.errors() != errorsBefore && !target_.cues().anyFailing())
        return std::string("a cue error while every cue plays");
    const int stageAfter = state().QuestStage;
    if (!stageChangeAllowed(stageBefore, stageAfter, event))
        return "the stage went from " + std::to_string(stageBefore) + " to " +
               std::to_string(stageAfter);
    return brokenInvariant(state());
}

} // namespace mrkuz::robust
