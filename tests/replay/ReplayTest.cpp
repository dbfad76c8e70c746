/*
 * Plays short scripts and checks the JSON dumps, the messages and the exit status that come back.
 * The ReplayScript tests call runScript in this process through play(), while the ReplayProgram
 * tests start the built driver through a shell with runProgram(), feeding it a script file. Both
 * give an Outcome, whose dumps() turns the printed lines into JSON for the checks. Each run starts
 * a game of its own, so no test depends on another.
 */
#include "Replay.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace mrkuz::replay {
namespace {

using nlohmann::json;

struct Outcome {
    int status;
    std::string out;
    std::string err;
    // Every line of the output must be a JSON document of its own; anything else makes json::parse
    // throw, which fails the test.
    std::vector<json> dumps() const {
        std::vector<json> result;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            result.push_back(json::parse(line));
        return result;
    }
};

Outcome play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = runScript(in, out, err);
    return {status, out.str(), err.str()};
}

// The pieces join into one line ending in a newline. It is compared as text, so the order of the
// keys and the spacing count too, which a comparison of parsed JSON would miss.
constexpr const char* kFirstDump =
    R"({"QuestStage":0,"BathroomDark":true,"FacingLeft":false,"WalkFrame":1,"WindowWidth":751,)"
    R"("x":74,"top":398,"hero":null,"shown":["ImageDom","ImageKuz"],"slots":{"ImageTemp":null,)"
    R"("ImageTemp2":null,"ImageTemp3":null,"ImageTemp4":null,"ImageTemp5":null,"ImageTemp6":null,)"
    R"("ImageTemp7":null,"ImageTemp8":null},"timeLeft":300,"use":false,)"
    R"("text":"Nie mogę się spóźnić, a nie jestem gotowy do pracy !","startColour":"windowtext",)"
    R"("walkArmed":true,"cues":[],"errors":0})"
    "\n";

TEST(ReplayScript, theFirstDumpIsTheGameJustStartedByteForByte) {
    const Outcome r = play("dump\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kFirstDump);
}

TEST(ReplayScript, aBadLineStopsTheRunWithItsNumberAndStatusTwo) {
    const Outcome r = play("dump\n# fine\n\nright\ndump\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "line 4: unknown command 'right'\n");
    EXPECT_EQ(r.dumps().size(), 1u) << "nothing after the bad line runs";
}

TEST(ReplayScript, anEmptyScriptEndsWithStatusZeroAndPrintsNothing) {
    const Outcome r = play("");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.empty());
}

// The first start fails and the second plays, yet both are listed, giving [21, 21] with one error.
// The dump empties the list, so the third start stands alone in the next one, while the error
// count carries on at 1.
TEST(ReplayScript, cuesAreListedSinceTheLastDumpFailedOnesIncludedAndErrorsCounted) {
    const Outcome r = play("fail 21\nstart\nheal all\nstart\ndump\nstart\ndump\n");
    const auto d = r.dumps();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["cues"], json({21, 21}));
    EXPECT_EQ(d[0]["errors"], 1);
    EXPECT_EQ(d[1]["cues"], json({21}));
    EXPECT_EQ(d[1]["errors"], 1);
}

// Healing one cue takes it out of a failure set for all: the second start adds no error, so the
// count stays at 1.
TEST(ReplayScript, failAllFailsEveryCueUntilHealed) {
    const Outcome r = play("fail all\nstart\nclock\nheal 21\nstart\ndump\n");
    const auto d = r.dumps();
    EXPECT_EQ(d[0]["errors"], 1);
    EXPECT_EQ(d[0]["startColour"], "black");
    EXPECT_EQ(d[0]["text"], "Nie mogę się spóźnić, a nie jestem gotowy do pracy !");
}

// The first walk moves the hero to Image2 and disarms the timer, so the second changes nothing.
// Pressing a key arms it again, and the third walk reaches Image3.
TEST(ReplayScript, walkRunsTheWalkingTickOnlyWhileItsTimerIsArmed) {
    const Outcome r = play("walk\ndump\nwalk\ndump\ndown right\nwalk\ndump\n");
    const auto d = r.dumps();
    EXPECT_EQ(d[0]["hero"], "Image2");
    EXPECT_EQ(d[0]["walkArmed"], false);
    EXPECT_EQ(d[1]["WalkFrame"], 2) << "a second walk line found the timer disarmed";
    EXPECT_EQ(d[2]["hero"], "Image3");
}

TEST(ReplayScript, aNewWidthCountsFromTheNextActivation) {
    const Outcome r = play("width 500\ndump\nactivate\ndump\n");
    const auto d = r.dumps();
    EXPECT_EQ(d[0]["WindowWidth"], 751);
    EXPECT_EQ(d[1]["WindowWidth"], 500);
}

TEST(ReplayScript, slotsNameThePictureTheyHold) {
    const Outcome r = play("start\ndump\n");
    EXPECT_EQ(r.dumps()[0]["hero"], "Image1");
}

// The driver program itself, as outside checkers use it.
Outcome runProgram(const std::string& scriptFile, const std::string& options = "") {
    // The shell sets the platform for this one command, so no display is needed. Error output is
    // thrown away, which is why `err` is empty in every Outcome from here.
    const std::string command = "QT_QPA_PLATFORM=offscreen " + std::string(MRKUZ_REPLAY) + " " +
                                options + " < " + scriptFile + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, {}, {}};
    std::string out;
    char buffer[4096];
    // The output is read to its end before pclose, so the program can never be stuck on a full
    // pipe or lose its reader while it still prints.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code, so the code has to be taken out of it. A
    // program ended by a signal counts as -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, {}};
}

TEST(ReplayProgram, playsTheWholeGameToTheCongratulationByKeysAlone) {
    const Outcome r = runProgram(MRKUZ_SCRIPTS "/playthrough.txt");
    ASSERT_EQ(r.status, 0);
    const auto dumps = r.dumps();
    // The exact count also guards the indexing below. Dumps 0 to 14 meet stages 0 to 14 in turn,
    // and the last of the two after them is still at stage 14.
    ASSERT_EQ(dumps.size(), 17u);
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(dumps[i]["QuestStage"], i) << "dump " << i;
    const json& last = dumps.back();
    EXPECT_EQ(last["QuestStage"], 14);
    EXPECT_NE(std::find(last["shown"].begin(), last["shown"].end(), "ImageKoniec"),
              last["shown"].end());
    EXPECT_EQ(last["text"], "Gratuluję ! Dzisiaj nie spóźnisz się do pracy.");
    EXPECT_EQ(last["startColour"], "red");
    EXPECT_EQ(last["errors"], 0);
    for (const char* slot : {"ImageTemp", "ImageTemp2", "ImageTemp3", "ImageTemp4", "ImageTemp5",
                             "ImageTemp6", "ImageTemp7", "ImageTemp8"})
        EXPECT_FALSE(last["slots"][slot].is_null()) << slot;
}

TEST(ReplayProgram, playsThePlayThroughTheSameWayThroughTheRealWindow) {
    const Outcome rules = runProgram(MRKUZ_SCRIPTS "/playthrough.txt");
    const Outcome window = runProgram(MRKUZ_SCRIPTS "/playthrough.txt", "--window");
    ASSERT_EQ(window.status, 0);
    // The raw text is compared, so the window has to match the rules byte for byte, not only in
    // the values.
    EXPECT_EQ(window.out, rules.out);
    EXPECT_EQ(window.dumps().size(), 17u);
}

TEST(ReplayProgram, exitsWithTwoOnABadLine) {
    const std::string file = testing::TempDir() + "bad-script.txt";
    // The unnamed stream is closed at the end of this statement, so the script is fully written
    // before the program opens it.
    std::ofstream(file) << "dump\nwidth wide\n";
    const Outcome r = runProgram(file);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.dumps().size(), 1u);
}

} // namespace
} // namespace mrkuz::replay
