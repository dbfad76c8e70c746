// The fuzzer's event bytes, its rule checks and its seed corpus, run with the
// ordinary build (no fuzzer needed).
#include "Events.h"

#include "Replay.h"
#include "Script.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace mrkuz::robust {
namespace {

namespace fs = std::filesystem;
using Op = Event::Op;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The scripts the seed corpus is made from, each with its seed file.
struct Seed {
    fs::path script;
    fs::path corpusFile;
};
std::vector<Seed> seeds() {
    const fs::path corpus = MRKUZ_FUZZ_CORPUS;
    return {
        {fs::path(MRKUZ_REPLAY_SCRIPTS) / "playthrough.txt", corpus / "playthrough.bin"},
        {fs::path(MRKUZ_FUZZ_SCRIPTS) / "bomb-ending.txt", corpus / "bomb-ending.bin"},
        {fs::path(MRKUZ_FUZZ_SCRIPTS) / "late-ending.txt", corpus / "late-ending.bin"},
    };
}

std::vector<Event> decodeString(const std::string& bytes) {
    return decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(EventBytes, decodingTheEncodingGivesBackEveryKindOfEvent) {
    const std::vector<Event> events{
        {Op::KeyDown, key::kRight},
        {Op::KeyUp, key::kRight},
        {Op::KeyDown, 0},
        {Op::KeyDown, 65535},
        {Op::KeyUp, 90},
        {Op::Use},
        {Op::Start},
        {Op::Clock, 1},
        {Op::Clock, 256},
        {Op::Walk},
        {Op::Activate, 0},
        {Op::Activate, INT_MAX},
        {Op::Fail, 23},
        {Op::Fail, kAllCues},
        {Op::Heal, 0},
        {Op::Heal, kAllCues},
    };
    EXPECT_EQ(decodeString(encode(events)), events);
}

TEST(EventBytes, aLongRunOfTicksIsSplitIntoRunsThatAddUp) {
    const auto decoded = decodeString(encode({{Op::Clock, 601}}));
    int ticks = 0;
    for (const Event& e : decoded) {
        ASSERT_EQ(e.op, Op::Clock);
        ticks += e.value;
    }
    EXPECT_EQ(ticks, 601);
}

TEST(EventBytes, aValueCutOffByTheEndOfTheInputEndsTheList) {
    const std::string whole = encode({{Op::Use}, {Op::Activate, 751}});
    EXPECT_EQ(decodeString(whole.substr(0, whole.size() - 1)), std::vector<Event>{{Op::Use}});
}

TEST(EventBytes, everyByteStartsSomeEventAndNoWidthIsNegative) {
    for (int first = 0; first < 256; ++first) {
        const std::string bytes{static_cast<char>(first), '\xff', '\xff', '\xff', '\xff'};
        const auto events = decodeString(bytes);
        ASSERT_FALSE(events.empty()) << "byte " << first;
        for (const Event& e : events) {
            if (e.op == Op::Activate) {
                EXPECT_GE(e.value, 0);
            }
        }
    }
}

TEST(SeedCorpus, eachSeedIsWhatTheEncoderMakesOfItsScript) {
    for (const Seed& seed : seeds()) {
        const std::string expected = encode(eventsOfScript(readFile(seed.script)));
        EXPECT_EQ(readFile(seed.corpusFile), expected)
            << seed.corpusFile << " is stale: run mrkuz-fuzz-seed " << seed.script << " "
            << seed.corpusFile;
    }
}

TEST(SeedCorpus, everyInputInTheCorpusPlaysWithoutBreakingARule) {
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(MRKUZ_FUZZ_CORPUS)) {
        ++inputs;
        const auto events = decodeString(readFile(entry.path()));
        CheckedGame game;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const auto broken = game.play(events[i]);
            ASSERT_FALSE(broken) << entry.path() << " event " << i << " (" << describe(events[i])
                                 << "): " << *broken;
        }
    }
    EXPECT_GT(inputs, 0) << "the corpus folder is empty";
}

// The checked game plays a script to exactly the state the replay tool
// reaches with it, so the fuzzer drives the rules as the window does.
TEST(CheckedGameTest, reachesTheReplaysStateAtTheEndOfEachSeedScript) {
    for (const Seed& seed : seeds()) {
        const std::string script = readFile(seed.script);
        replay::Replay replay;
        std::ostringstream ignored;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            if (const auto parsed = replay::parseLine(line); parsed.command)
                replay.run(*parsed.command, ignored);

        CheckedGame game;
        for (const Event& e : eventsOfScript(script))
            ASSERT_FALSE(game.play(e));

        const GameState& want = replay.game().state();
        const GameState& got = game.state();
        SCOPED_TRACE(seed.script.string());
        EXPECT_EQ(got.QuestStage, want.QuestStage);
        EXPECT_EQ(got.heroX, want.heroX);
        EXPECT_EQ(got.heroTop, want.heroTop);
        EXPECT_EQ(got.timeLeft, want.timeLeft);
        EXPECT_EQ(got.WalkFrame, want.WalkFrame);
        EXPECT_EQ(got.shown, want.shown);
        EXPECT_EQ(got.pictureOf, want.pictureOf);
        EXPECT_EQ(got.statusText, want.statusText);
        EXPECT_EQ(got.useEnabled, want.useEnabled);
        EXPECT_EQ(game.cueErrors(), replay.errors());
    }
}

TEST(CheckedGameTest, aFailingCueIsCountedAndBreaksNoRule) {
    CheckedGame game;
    EXPECT_FALSE(game.play({Op::Fail, 21}));
    EXPECT_FALSE(game.play({Op::Start}));
    EXPECT_EQ(game.cueErrors(), 1);
    EXPECT_FALSE(game.play({Op::Heal, kAllCues}));
    EXPECT_FALSE(game.play({Op::Start}));
    EXPECT_EQ(game.cueErrors(), 1);
}

struct Breakage {
    const char* what;
    void (*arrange)(GameState&);
    const char* named; // a word the complaint must contain
};

class Invariants : public ::testing::TestWithParam<Breakage> {};

TEST_P(Invariants, aStateThatBreaksOneIsCaughtByName) {
    CheckedGame fresh;
    GameState s = fresh.state();
    ASSERT_FALSE(brokenInvariant(s));
    GetParam().arrange(s);
    const auto broken = brokenInvariant(s);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find(GetParam().named), std::string::npos) << *broken;
}

INSTANTIATE_TEST_SUITE_P(
    GameState, Invariants,
    ::testing::Values(
        Breakage{"StageAboveFourteen", [](GameState& s) { s.QuestStage = 15; }, "stage"},
        Breakage{"StageBelowZero", [](GameState& s) { s.QuestStage = -1; }, "stage"},
        Breakage{"TopBetweenRows", [](GameState& s) { s.heroTop = 75; }, "top"},
        Breakage{"TimeAboveFull", [](GameState& s) { s.timeLeft = 301; }, "time"},
        Breakage{"TimeBelowZero", [](GameState& s) { s.timeLeft = -1; }, "time"},
        Breakage{"WalkFrameEight", [](GameState& s) { s.WalkFrame = 8; }, "WalkFrame"},
        Breakage{"FrameControlShown", [](GameState& s) { s.shown[index(Obj::Image16)] = true; },
                 "Image16"},
        Breakage{"AppleShown", [](GameState& s) { s.shown[index(Obj::ImageApple)] = true; },
                 "ImageApple"},
        Breakage{"HeroShowingAnItem",
                 [](GameState& s) { s.pictureOf[index(Obj::ImageKuz)] = Obj::ImageDisk; },
                 "ImageDisk"}),
    [](const auto& info) { return std::string(info.param.what); });

struct StageChange {
    int before;
    int after;
    Event event;
    bool allowed;
};

TEST(StageTable, onlyTheQuestsOwnStepsAndStartMoveTheStage) {
    const Event use{Op::Use}, space{Op::KeyDown, key::kSpace}, left{Op::KeyDown, key::kLeft},
        right{Op::KeyDown, key::kRight}, start{Op::Start}, tick{Op::Clock, 1};
    const StageChange table[] = {
        {0, 1, use, true},     {0, 1, space, true},   {0, 1, left, false},  {1, 2, right, false},
        {3, 4, use, true},     {4, 5, left, true},    {4, 5, use, false},   {9, 10, left, true},
        {9, 10, space, false}, {12, 13, space, true}, {13, 14, left, true}, {13, 14, use, false},
        {14, 15, use, false},  {3, 5, use, false},    {5, 4, use, false},   {7, 0, start, true},
        {7, 3, start, false},  {7, 7, tick, true},    {0, 1, tick, false},  {14, 0, use, false},
    };
    for (const StageChange& c : table)
        EXPECT_EQ(stageChangeAllowed(c.before, c.after, c.event), c.allowed)
            << c.before << " -> " << c.after << " by " << describe(c.event);
}

} // namespace
} // namespace mrkuz::robust
