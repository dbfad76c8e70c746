#include "Events.h"

#include "Script.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <variant>

namespace mrkuz::robust {

namespace {

using Op = Event::Op;

// The first byte of an event, modulo kKinds.
enum Kind : std::uint8_t {
    kNamedKeyDown, // + 1 byte: one of kNamedKeys
    kNamedKeyUp,   // + 1 byte
    kAnyKeyDown,   // + 2 bytes: any code 0 to 65535
    kAnyKeyUp,     // + 2 bytes
    kUse,
    kStart,
    kOneTick,
    kWalk,
    kActivate,  // + 4 bytes: a width 0 to INT_MAX
    kFail,      // + 1 byte: cue 0 to 23, or 24 for all
    kHeal,      // + 1 byte
    kManyTicks, // + 1 byte: 1 to 256 ticks
    kKinds
};

constexpr std::array<int, 5> kNamedKeys{key::kSpace, key::kLeft, key::kUp, key::kRight, key::kDown};

int namedKeyIndex(int code) {
    for (std::size_t i = 0; i < kNamedKeys.size(); ++i)
        if (kNamedKeys[i] == code)
            return static_cast<int>(i);
    return -1;
}

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

} // namespace

std::vector<Event> decode(const std::uint8_t* data, std::size_t size) {
    std::vector<Event> events;
    std::size_t at = 0;
    // The value of `bytes` bytes after the kind, or nothing at the end.
    auto take = [&](int bytes) -> std::optional<std::uint32_t> {
        if (size - at < static_cast<std::size_t>(bytes))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint32_t>(data[at + i]) << (8 * i);
        at += static_cast<std::size_t>(bytes);
        return value;
    };
    auto cueOf = [](std::uint32_t byte) {
        const int cue = static_cast<int>(byte % (kCueCount + 1));
        return cue == kCueCount ? kAllCues : cue;
    };
    while (at < size) {
        const auto kind = static_cast<Kind>(data[at++] % kKinds);
        std::optional<std::uint32_t> arg;
        switch (kind) {
        case kNamedKeyDown:
        case kNamedKeyUp:
            if (!(arg = take(1)))
                return events;
            events.push_back({kind == kNamedKeyDown ? Op::KeyDown : Op::KeyUp,
                              kNamedKeys[*arg % kNamedKeys.size()]});
            break;
        case kAnyKeyDown:
        case kAnyKeyUp:
            if (!(arg = take(2)))
                return events;
            events.push_back(
                {kind == kAnyKeyDown ? Op::KeyDown : Op::KeyUp, static_cast<int>(*arg)});
            break;
        case kUse:
            events.push_back({Op::Use});
            break;
        case kStart:
            events.push_back({Op::Start});
            break;
        case kOneTick:
            events.push_back({Op::Clock, 1});
            break;
        case kWalk:
            events.push_back({Op::Walk});
            break;
        case kActivate:
            if (!(arg = take(4)))
                return events;
            events.push_back({Op::Activate, static_cast<int>(*arg & 0x7fffffffu)});
            break;
        case kFail:
        case kHeal:
            if (!(arg = take(1)))
                return events;
            events.push_back({kind == kFail ? Op::Fail : Op::Heal, cueOf(*arg)});
            break;
        case kManyTicks:
            if (!(arg = take(1)))
                return events;
            events.push_back({Op::Clock, static_cast<int>(*arg) + 1});
            break;
        case kKinds:
            break;
        }
    }
    return events;
}

std::string encode(const std::vector<Event>& events) {
    std::string out;
    for (const Event& e : events) {
        switch (e.op) {
        case Op::KeyDown:
        case Op::KeyUp: {
            const bool down = e.op == Op::KeyDown;
            if (const int named = namedKeyIndex(e.value); named >= 0) {
                put(out, down ? kNamedKeyDown : kNamedKeyUp, 1);
                put(out, static_cast<std::uint32_t>(named), 1);
            } else {
                put(out, down ? kAnyKeyDown : kAnyKeyUp, 1);
                put(out, static_cast<std::uint32_t>(e.value), 2);
            }
            break;
        }
        case Op::Use:
            put(out, kUse, 1);
            break;
        case Op::Start:
            put(out, kStart, 1);
            break;
        case Op::Clock:
            for (int left = e.value; left > 0;) {
                const int run = std::min(left, 256);
                if (run == 1) {
                    put(out, kOneTick, 1);
                } else {
                    put(out, kManyTicks, 1);
                    put(out, static_cast<std::uint32_t>(run - 1), 1);
                }
                left -= run;
            }
            break;
        case Op::Walk:
            put(out, kWalk, 1);
            break;
        case Op::Activate:
            put(out, kActivate, 1);
            put(out, static_cast<std::uint32_t>(e.value), 4);
            break;
        case Op::Fail:
        case Op::Heal:
            put(out, e.op == Op::Fail ? kFail : kHeal, 1);
            put(out, static_cast<std::uint32_t>(e.value == kAllCues ? kCueCount : e.value), 1);
            break;
        }
    }
    return out;
}

std::vector<Event> eventsOfScript(std::string_view script) {
    using namespace mrkuz::replay;
    std::vector<Event> events;
    int width = CheckedGame::kOuterWidth;
    int number = 0;
    while (!script.empty()) {
        ++number;
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        const Parsed parsed = parseLine(line);
        if (!parsed.error.empty())
            throw std::invalid_argument("line " + std::to_string(number) + ": " + parsed.error);
        if (!parsed.command)
            continue;
        struct Visitor {
            std::vector<Event>& events;
            int& width;
            void operator()(const KeyDown& k) { events.push_back({Op::KeyDown, k.key}); }
            void operator()(const KeyUp& k) { events.push_back({Op::KeyUp, k.key}); }
            void operator()(const Use&) { events.push_back({Op::Use}); }
            void operator()(const Start&) { events.push_back({Op::Start}); }
            void operator()(const ClockTick&) {
                if (!events.empty() && events.back().op == Op::Clock)
                    ++events.back().value;
                else
                    events.push_back({Op::Clock, 1});
            }
            void operator()(const WalkTick&) { events.push_back({Op::Walk}); }
            void operator()(const Activate&) { events.push_back({Op::Activate, width}); }
            void operator()(const Width& w) { width = w.outerWidth; }
            void operator()(const Fail& f) {
                events.push_back({Op::Fail, f.cue ? numberOf(*f.cue) : kAllCues});
            }
            void operator()(const Heal& h) {
                events.push_back({Op::Heal, h.cue ? numberOf(*h.cue) : kAllCues});
            }
            void operator()(const Dump&) {}
        };
        std::visit(Visitor{events, width}, *parsed.command);
    }
    return events;
}

void SwitchableCuePlayer::open(std::string_view soundDir, Cue cue) {
    if (failing_[static_cast<std::size_t>(numberOf(cue))])
        throw CueError("Couldn't open " + cuePath(soundDir, cue));
}

void SwitchableCuePlayer::setFailing(int cue, bool failing) {
    if (cue == kAllCues) {
        failing ? failing_.set() : failing_.reset();
        return;
    }
    failing_.set(static_cast<std::size_t>(cue), failing);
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
    for (std::size_t i = index(Obj::Image1); i <= index(Obj::Image16); ++i)
        if (s.shown[i])
            return "the frame control " + std::string(kSceneObjects[i].name) + " is visible";
    if (s.isShown(Obj::ImageApple))
        return std::string("ImageApple is visible");
    if (const auto& hero = s.pictureOf[index(Obj::ImageKuz)];
        hero && (index(*hero) < index(Obj::Image1) || index(*hero) > index(Obj::Image16)))
        return "the hero shows " + std::string(nameOf(*hero)) + ", not a walking frame";
    return std::nullopt;
}

bool stageChangeAllowed(int before, int after, const Event& event) {
    if (after == before)
        return true;
    if (event.op == Op::Start)
        return after == 0;
    if (after != before + 1)
        return false;
    const bool use = event.op == Op::Use || (event.op == Op::KeyDown && event.value == key::kSpace);
    const bool left = event.op == Op::KeyDown && event.value == key::kLeft;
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

CheckedGame::CheckedGame() : game_(player_, "SOUND/") {
    game_.FormActivate(kOuterWidth);
}

std::optional<std::string> CheckedGame::play(const Event& event) {
    if (event.op == Op::Clock) {
        // A run of ticks is checked tick by tick.
        for (int i = 0; i < event.value; ++i)
            if (auto broken = playOnce({Op::Clock, 1}))
                return broken;
        return std::nullopt;
    }
    return playOnce(event);
}

std::optional<std::string> CheckedGame::playOnce(const Event& event) {
    const int stageBefore = game_.state().QuestStage;
    if (auto broken = guarded(event))
        return broken;
    const int stageAfter = game_.state().QuestStage;
    if (!stageChangeAllowed(stageBefore, stageAfter, event))
        return "the stage went from " + std::to_string(stageBefore) + " to " +
               std::to_string(stageAfter);
    return brokenInvariant(game_.state());
}

std::optional<std::string> CheckedGame::guarded(const Event& event) {
    try {
        switch (event.op) {
        case Op::KeyDown:
            game_.FormKeyDown(event.value);
            break;
        case Op::KeyUp:
            game_.FormKeyUp(event.value);
            break;
        case Op::Use:
            game_.UseClick();
            break;
        case Op::Start:
            game_.Label1Click();
            break;
        case Op::Clock:
            game_.Timer1Timer();
            break;
        case Op::Walk:
            // The walking timer only ticks while it is armed.
            if (game_.state().walkArmed)
                game_.TimerFazyTimer();
            break;
        case Op::Activate:
            game_.FormActivate(event.value);
            break;
        case Op::Fail:
        case Op::Heal:
            player_.setFailing(event.value, event.op == Op::Fail);
            break;
        }
    } catch (const CueError& e) {
        ++cueErrors_;
        if (!player_.anyFailing())
            return std::string("a cue error while every cue plays: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("an exception that is not a cue error: ") + e.what();
    } catch (...) {
        return std::string("an exception that is not a std::exception");
    }
    return std::nullopt;
}

std::string describe(const Event& e) {
    static constexpr const char* kNames[] = {"down", "up",       "use",  "start", "clock",
                                             "walk", "activate", "fail", "heal"};
    std::string text = kNames[static_cast<int>(e.op)];
    switch (e.op) {
    case Op::KeyDown:
    case Op::KeyUp:
    case Op::Clock:
    case Op::Activate:
        text += " " + std::to_string(e.value);
        break;
    case Op::Fail:
    case Op::Heal:
        text += e.value == kAllCues ? std::string(" all") : " " + std::to_string(e.value);
        break;
    default:
        break;
    }
    return text;
}

} // namespace mrkuz::robust
