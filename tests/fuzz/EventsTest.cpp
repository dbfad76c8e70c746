// The fuzzer's command bytes, its rule checks and its seed corpus, run with the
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

// Binary mode keeps the corpus bytes as they are on disk. A file that cannot be opened reads as an
// empty string, with no error of its own.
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
// The folders come from macros the build has to define. Each script is paired with the corpus file
// that must hold its encoding, and both the corpus test and the replay comparison walk this list.
std::vector<Seed> seeds() {
    const fs::path corpus = MRKUZ_FUZZ_CORPUS;
    return {
        {fs::path(MRKUZ_REPLAY_SCRIPTS) / "playthrough.txt", corpus / "playthrough.bin"},
        {fs::path(MRKUZ_FUZZ_SCRIPTS) / "bomb-ending.txt", corpus / "bomb-ending.bin"},
        {fs::path(MRKUZ_FUZZ_SCRIPTS) / "late-ending.txt", corpus / "late-ending.bin"},
    };
}

// Bytes travel as std::string here, as encode returns them, while decode wants unsigned bytes.
// Passing the size keeps zero bytes inside the string from ending the input.
std::vector<Command> decodeString(const std::string& bytes) {
    return decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The parameter turns a single event kind into an Event, which is then one alternative of Command
// beside Width, Fail and Heal.
Command ev(Event e) {
    return Command{std::move(e)};
}
const Command kTick = ev(event::ClockTick{});

// The values sit at the edges of what the bytes can carry: key codes 0 and 65535 are the ends of a
// two-byte value, INT_MAX is the largest width, and a Fail or Heal without a cue must not come
// back as one that names a cue.
TEST(CommandBytes, decodingTheEncodingGivesBackEveryKindOfCommand) {
    const std::vector<Command> commands{
        ev(event::KeyDown{key::kRight}),
        ev(event::KeyUp{key::kRight}),
        ev(event::KeyDown{0}),
        ev(event::KeyDown{65535}),
        ev(event::KeyUp{90}),
        ev(event::Use{}),
        ev(event::Start{}),
        kTick,
        ev(event::WalkTick{}),
        ev(event::Activate{}),
        replay::Width{0},
        replay::Width{INT_MAX},
        replay::Fail{Cue::Boss},
        replay::Fail{std::nullopt},
        replay::Heal{Cue::GameWon},
        replay::Heal{std::nullopt},
    };
    EXPECT_EQ(decodeString(encode(commands)), commands);
}

TEST(CommandBytes, runsOfTicksOfAnyLengthComeBackTickForTick) {
    // 256, 257 and 258 lie on both sides of the run length the size limit below counts in; 601
    // needs more than two such runs.
    for (std::size_t run : {2u, 256u, 257u, 258u, 601u}) {
        const std::vector<Command> ticks(run, kTick);
        const std::string bytes = encode(ticks);
        EXPECT_EQ(decodeString(bytes), ticks) << run;
        // The division drops the remainder, so 256 ticks may take 2 bytes, 257 and 258 may take 4,
        // and 601 may take 2 * (2 + 1) = 6.
        EXPECT_LE(bytes.size(), 2 * (run / 257 + 1)) << "a run takes two bytes";
    }
}

TEST(CommandBytes, aValueCutOffByTheEndOfTheInputEndsTheList) {
    // 751 is EF 02 00 00 in four little-endian bytes, so the byte cut off is a zero. A decoder
    // that filled the gap with zeros would still produce width 751; the expected list holds Use
    // alone.
    const std::string whole = encode({ev(event::Use{}), replay::Width{751}});
    EXPECT_EQ(decodeString(whole.substr(0, whole.size() - 1)),
              std::vector<Command>{ev(event::Use{})});
}

TEST(CommandBytes, everyByteStartsSomeCommandAndNoWidthIsNegative) {
    for (int first = 0; first < 256; ++first) {
        // Four bytes are enough for the longest value, so whatever kind the first byte chooses,
        // its command is complete. All bits set would read as -1 in a signed 32-bit width, which
        // is the case the check below rules out.
        const std::string bytes{static_cast<char>(first), '\xff', '\xff', '\xff', '\xff'};
        const auto commands = decodeString(bytes);
        ASSERT_FALSE(commands.empty()) << "byte " << first;
        for (const Command& c : commands)
            if (const auto* w = std::get_if<replay::Width>(&c)) {
                EXPECT_GE(w->outerWidth, 0);
            }
    }
}

// The comparison is byte for byte, so a change to the encoder or to a script fails here until the
// seed files are written again with the command in the message.
TEST(SeedCorpus, eachSeedIsWhatTheEncoderMakesOfItsScript) {
    for (const Seed& seed : seeds()) {
        const std::string expected = encode(commandsOfScript(readFile(seed.script)));
        EXPECT_EQ(readFile(seed.corpusFile), expected)
            << seed.corpusFile << " is stale: run mrkuz-fuzz-seed " << seed.script << " "
            << seed.corpusFile;
    }
}

TEST(SeedCorpus, everyInputInTheCorpusPlaysWithoutBreakingARule) {
    int inputs = 0;
    // Every file in the folder is played, not just the three seeds, so an input added there is
    // checked from then on without a change to this test.
    for (const auto& entry : fs::directory_iterator(MRKUZ_FUZZ_CORPUS)) {
        ++inputs;
        const auto commands = decodeString(readFile(entry.path()));
        // A new game for each file keeps one input's state and failing cues out of the next, as
        // the fuzzer does for each of its inputs.
        CheckedGame game;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const auto broken = game.play(commands[i]);
            ASSERT_FALSE(broken) << entry.path() << " command " << i << " ("
                                 << replay::describe(commands[i]) << "): " << *broken;
        }
    }
    // Without this, an empty folder would pass, since the loop would have nothing to check.
    EXPECT_GT(inputs, 0) << "the corpus folder is empty";
}

// The checked game plays a script to exactly the state the replay tool
// reaches with it, so the fuzzer drives the rules as the window does.
TEST(CheckedGameTest, reachesTheReplaysStateAtTheEndOfEachSeedScript) {
    for (const Seed& seed : seeds()) {
        const std::string script = readFile(seed.script);
        // This side goes line by line through the replay tool's own parser and runner, and the
        // other through commandsOfScript and CheckedGame. Whatever the runner prints goes to a
        // stream that is not read, because only the states are compared.
        replay::RulesTarget replay;
        std::ostringstream ignored;
        std::istringstream lines(script);
        // A line that yields no command is passed over.
        for (std::string line; std::getline(lines, line);)
            if (const auto parsed = replay::parseLine(line); parsed.command)
                replay::run(replay, *parsed.command, ignored);

        CheckedGame game;
        for (const Command& c : commandsOfScript(script))
            ASSERT_FALSE(game.play(c));

        const GameState& want = replay.game().state();
        const GameState& got = game.state();
        // The checks below name only the field that differs; the trace adds the script it happened
        // in.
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

// A failing cue is an outcome the rules allow, so play reports nothing and only the counter moves.
// The second START comes after Heal without a cue, and the count staying at 1 shows that the cue
// plays again and that healing does not reset the counter.
TEST(CheckedGameTest, aFailingCueIsCountedAndBreaksNoRule) {
    CheckedGame game;
    EXPECT_FALSE(game.play(replay::Fail{Cue::Restart}));
    EXPECT_FALSE(game.play(ev(event::Start{})));
    EXPECT_EQ(game.cueErrors(), 1);
    EXPECT_FALSE(game.play(replay::Heal{std::nullopt}));
    EXPECT_FALSE(game.play(ev(event::Start{})));
    EXPECT_EQ(game.cueErrors(), 1);
}

// One way to spoil a valid state. The text in what becomes part of the test's name, so it has to
// be unique and made of letters, digits or underscores; arrange is a plain function pointer, so
// its lambdas cannot capture.
struct Breakage {
    const char* what;
    void (*arrange)(GameState&);
    const char* named; // a word the complaint must contain
};

class Invariants : public ::testing::TestWithParam<Breakage> {};

// The untouched state has to pass first, so that the complaint can only come from the one change
// arrange makes. Looking for the named word then shows that the intended rule spoke up and not
// another.
TEST_P(Invariants, aStateThatBreaksOneIsCaughtByName) {
    CheckedGame fresh;
    GameState s = fresh.state();
    ASSERT_FALSE(brokenInvariant(s));
    GetParam().arrange(s);
    const auto broken = brokenInvariant(s);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find(GetParam().named), std::string::npos) << *broken;
}

// The numeric cases sit one step outside their range, such as stage 15 or time 301, so a limit
// that is off by one is noticed.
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

// A forbidden row fails for one of several reasons: the wrong trigger (1 to 2 by the right key), a
// skipped stage (3 to 5), a step back (5 to 4), a stage past the last (14 to 15), or START leading
// anywhere but 0. From 4 to 5 the left key counts and Use does not, while 0 to 1 accepts both Use
// and Space.
TEST(StageTable, onlyTheQuestsOwnStepsAndStartMoveTheStage) {
    const Event use{event::Use{}}, space{event::KeyDown{key::kSpace}},
        left{event::KeyDown{key::kLeft}}, right{event::KeyDown{key::kRight}}, start{event::Start{}},
        tick{event::ClockTick{}};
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
