// Three hours of play through the rules: 10,800 clock ticks and half a
// million key events, in games that end every way the game can end, checked
// after every event, with the memory the program holds compared before and
// after.
#include "Events.h"
#include "Memory.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace mrkuz::soak {
namespace {

using robust::CheckedGame;
using robust::Command;

constexpr long kTicks = 3 * 60 * 60; // three hours of the one-second clock
constexpr long kKeyEvents = 500'000;
constexpr long kKeysPerTick = kKeyEvents / kTicks + 1;

std::vector<Command> scriptCommands(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return robust::commandsOfScript(text.str());
}

bool isKey(const Command& c) {
    const auto* e = std::get_if<Event>(&c);
    return e &&
           (std::holds_alternative<event::KeyDown>(*e) || std::holds_alternative<event::KeyUp>(*e));
}
bool isTick(const Command& c) {
    const auto* e = std::get_if<Event>(&c);
    return e && std::holds_alternative<event::ClockTick>(*e);
}

// How each way of ending a game showed up in the soak.
struct Endings {
    long leftTheHouse = 0; // the end screen
    long congratulated = 0;
    long bomb = 0;
    long boss = 0;
};

class Soak {
public:
    explicit Soak(unsigned seed) : random_(seed) {}

    // Plays one command; false once a rule has been broken.
    bool play(const Command& e) {
        const GameState before = game_.state();
        if (const auto broken = game_.play(e)) {
            ADD_FAILURE() << "after " << keys_ << " key events and " << ticks_ << " ticks, event "
                          << replay::describe(e) << ": " << *broken;
            return false;
        }
        keys_ += isKey(e);
        ticks_ += isTick(e);
        const GameState& now = game_.state();
        endings_.leftTheHouse += !before.isShown(Obj::ImageKoniec) && now.isShown(Obj::ImageKoniec);
        endings_.bomb += !before.isShown(Obj::ImageDead) && now.isShown(Obj::ImageDead);
        endings_.boss += !before.isShown(Obj::ImageBoss) && now.isShown(Obj::ImageBoss);
        endings_.congratulated +=
            before.statusText != now.statusText && now.statusText.rfind("Gratuluję", 0) == 0;
        return true;
    }

    // A player's own play: walks (often holding a key), climbs, uses things,
    // presses other keys now and then, with the clock ticking at the pace
    // of the whole soak; cues break and heal when `breakCues` is set. Plays
    // `keyEvents` key events or until `ticks` more ticks have passed.
    bool wander(long keyEvents, long ticks, bool breakCues) {
        const long keysEnd = keys_ + keyEvents, ticksEnd = ticks_ + ticks;
        std::discrete_distribution<int> pick{35, 30, 8, 8, 10, 5, 4};
        const auto& kKeys = key::kGameKeys; // walking first: the likeliest
        while (keys_ < keysEnd && ticks_ < ticksEnd) {
            const int choice = pick(random_);
            int code = 0;
            if (choice < 5)
                code = kKeys[choice];
            else if (choice == 5)
                code = static_cast<int>(random_() % 65536);
            else
                code = 65 + static_cast<int>(random_() % 26);
            const int held = 1 + static_cast<int>(random_() % 12);
            for (int i = 0; i < held; ++i) {
                if (!play(Event{event::KeyDown{code}}) || !play(Event{event::WalkTick{}}) ||
                    !tickOnTime())
                    return false;
            }
            if (!play(Event{event::KeyUp{code}}) || !tickOnTime())
                return false;
            const unsigned roll = random_() % 1000;
            bool fine = true;
            if (roll < 20)
                fine = play(Event{event::Use{}});
            else if (roll < 22)
                fine = play(replay::Width{600 + static_cast<int>(random_() % 1400)}) &&
                       play(Event{event::Activate{}});
            else if (roll < 23)
                fine = play(replay::Width{kUsualOuterWidth}) && play(Event{event::Activate{}});
            else if (breakCues && roll < 30)
                fine = play(replay::Fail{cueNumbered(static_cast<int>(random_() % kCueCount))});
            else if (breakCues && roll < 36)
                fine = play(replay::Heal{std::nullopt});
            if (!fine)
                return false;
        }
        return true;
    }

    bool playAll(const std::vector<Command>& events, std::size_t count) {
        for (std::size_t i = 0; i < count && i < events.size(); ++i)
            if (!play(events[i]))
                return false;
        return true;
    }

    bool start() { return play(replay::Heal{std::nullopt}) && play(Event{event::Start{}}); }

    long keys() const { return keys_; }
    long ticks() const { return ticks_; }
    long cueErrors() const { return game_.cueErrors(); }
    const Endings& endings() const { return endings_; }
    std::mt19937& random() { return random_; }

private:
    // One clock tick for every kKeysPerTick key events.
    bool tickOnTime() {
        return keys_ < (ticks_ + 1) * kKeysPerTick || play(Event{event::ClockTick{}});
    }

    CheckedGame game_;
    std::mt19937 random_;
    long keys_ = 0;
    long ticks_ = 0;
    Endings endings_;
};

TEST(ThreeHoursOfPlay, breakNoRuleEndEveryWayAndLeaveTheHeapAsTheFirstGamesLeftIt) {
    const auto playthrough =
        scriptCommands(std::filesystem::path(MRKUZ_REPLAY_SCRIPTS) / "playthrough.txt");
    const auto bombEnding =
        scriptCommands(std::filesystem::path(MRKUZ_FUZZ_SCRIPTS) / "bomb-ending.txt");
    Soak soak(20240611u);

    // One game of each kind, repeated: the whole quest, the bomb, a quest
    // cut off at a random point and wandered on from there, a morning
    // wasted until the boss comes (and comes back), and the same with sound
    // files breaking and healing.
    auto oneGame = [&](int kind) {
        if (!soak.start())
            return false;
        switch (kind) {
        case 0:
            return soak.playAll(playthrough, playthrough.size()) && soak.wander(2'000, 60, false);
        case 1:
            return soak.playAll(bombEnding, bombEnding.size()) && soak.wander(2'000, 60, false);
        case 2:
            return soak.playAll(playthrough, soak.random()() % playthrough.size()) &&
                   soak.wander(6'000, 400, false);
        case 3:
            return soak.wander(kKeyEvents, 330, false);
        default:
            return soak.wander(kKeyEvents, 330, true);
        }
    };
    constexpr int kKinds = 5;

    for (int kind = 0; kind < kKinds; ++kind)
        ASSERT_TRUE(oneGame(kind));
    const std::size_t heapBefore = heapInUse();
    const long residentBefore = statusKiB("VmRSS");

    for (int game = 0; soak.ticks() < kTicks || soak.keys() < kKeyEvents; ++game)
        ASSERT_TRUE(oneGame(game % kKinds));

    const std::size_t heapAfter = heapInUse();
    const long residentAfter = statusKiB("VmRSS");
    const Endings& e = soak.endings();
    std::printf("soak: %ld clock ticks, %ld key events, %ld cue errors\n", soak.ticks(),
                soak.keys(), soak.cueErrors());
    std::printf("soak: endings: %ld out of the door, %ld congratulations, %ld bombs, %ld bosses\n",
                e.leftTheHouse, e.congratulated, e.bomb, e.boss);
    std::printf("soak: heap in use %zu -> %zu bytes; VmRSS %ld -> %ld KiB (peak %ld KiB)\n",
                heapBefore, heapAfter, residentBefore, residentAfter, statusKiB("VmHWM"));

    EXPECT_GE(soak.ticks(), kTicks);
    EXPECT_GE(soak.keys(), kKeyEvents);
    EXPECT_GT(e.leftTheHouse, 0);
    EXPECT_GT(e.congratulated, 0);
    EXPECT_GT(e.bomb, 0);
    EXPECT_GT(e.boss, 0);
    EXPECT_GT(soak.cueErrors(), 0) << "no cue ever failed";
    // The rules hold a fixed set of values, and nothing the soak does keeps
    // anything per event: once every text and picture has been seen, the heap
    // must not grow at all. A leak of one small block per thousand events
    // would already be more than 8 KiB here.
    EXPECT_LE(heapAfter, heapBefore + 8 * 1024) << "the heap grew";
    // Pages touched by the allocator's free lists and the stack move the
    // resident size by some hundred KiB at most.
    if (kResidentSizeIsMeaningful) {
        EXPECT_LE(residentAfter, residentBefore + 1024) << "the resident size grew";
    }
}

} // namespace
} // namespace mrkuz::soak
