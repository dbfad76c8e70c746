// The real main window agrees with the rules: the same scripts played on
// both give the same dumps, line for line. The scripts are the play-through,
// the fuzzer's seed scripts and a few hundred made up here, each a random
// beginning of the play-through or of the bomb's script (so that the quest
// is met at every stage) with a
// random game after it: walking, held keys, the stairs and the lift, Use,
// START, runs of clock ticks long enough for the late ending, activations at
// new widths, and cue files breaking and healing.
#include "MadeUpScripts.h"
#include "Replay.h"
#include "ShownRemarks.h"
#include "StatusPanel.h"
#include "WindowTarget.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace mrkuz::replay {
namespace {

std::vector<std::vector<std::string>> theStartingScripts() {
    return startingScripts(MRKUZ_SCRIPTS "/playthrough.txt", MRKUZ_FUZZ_SCRIPTS "/bomb-ending.txt");
}

// The first line on which the two runs differ, with the script's command
// before it, or nothing.
void expectSameDumps(const std::string& script, const std::string& name) {
    std::istringstream rulesIn(script), windowIn(script);
    std::ostringstream rulesOut, windowOut, rulesErr, windowErr;
    RulesTarget rules;
    WindowTarget window;
    ASSERT_EQ(runScript(rulesIn, rulesOut, rulesErr, rules), 0) << name << ": " << rulesErr.str();
    ASSERT_EQ(runScript(windowIn, windowOut, windowErr, window), 0) << name;
    const auto want = linesOf(rulesOut.str());
    const auto got = linesOf(windowOut.str());
    ASSERT_EQ(got.size(), want.size()) << name;
    for (std::size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << name << ": dump " << i + 1 << " differs";
}

TEST(WindowAgreesWithTheRules, onThePlayThroughAndTheSeedScripts) {
    expectSameDumps(readFile(MRKUZ_SCRIPTS "/playthrough.txt"), "playthrough.txt");
    expectSameDumps(readFile(MRKUZ_FUZZ_SCRIPTS "/bomb-ending.txt"), "bomb-ending.txt");
    expectSameDumps(readFile(MRKUZ_FUZZ_SCRIPTS "/late-ending.txt"), "late-ending.txt");
}

TEST(WindowAgreesWithTheRules, onAFewHundredMadeUpScripts) {
    const auto starts = theStartingScripts();
    for (unsigned seed = 1; seed <= 300; ++seed) {
        expectSameDumps(madeUpScript(seed, starts), "made-up script " + std::to_string(seed));
        if (HasFatalFailure()) {
            std::cerr << madeUpScript(seed, starts);
            return;
        }
    }
}

// The language is the window's alone: a game played in English, switched to
// Polish only for each dump and back to English after it, gives the dumps of
// the rules, line for line, while the status bar shows every remark in
// English.
TEST(WindowAgreesWithTheRules, whenTheLanguageIsSwitchedBackAndForth) {
    for (const char* name :
         {MRKUZ_SCRIPTS "/playthrough.txt", MRKUZ_FUZZ_SCRIPTS "/bomb-ending.txt",
          MRKUZ_FUZZ_SCRIPTS "/late-ending.txt"}) {
        const std::string script = readFile(name);
        std::istringstream rulesIn(script);
        std::ostringstream rulesOut, rulesErr, windowOut;
        RulesTarget rules;
        ASSERT_EQ(runScript(rulesIn, rulesOut, rulesErr, rules), 0);

        WindowTarget window;
        ui::TMainForm& form = window.window();
        ASSERT_TRUE(form.setLanguage(ui::Language::English));
        std::set<std::string> englishShown;
        for (const std::string& line : linesOf(script)) {
            const Parsed parsed = parseLine(line);
            ASSERT_TRUE(parsed.error.empty()) << line;
            if (!parsed.command)
                continue;
            const bool dump = std::holds_alternative<Dump>(*parsed.command);
            if (dump) {
                ASSERT_TRUE(form.setLanguage(ui::Language::Polish));
            }
            run(window, *parsed.command, windowOut);
            if (!dump)
                continue;
            ASSERT_TRUE(form.setLanguage(ui::Language::English));
            const std::string polish = form.session().game().state().statusText;
            const std::string shown = form.statusBar()->statusText()->text().toStdString();
            EXPECT_EQ(shown, ui::shownRemark(polish).toStdString());
            if (shown != polish)
                englishShown.insert(shown);
        }
        ASSERT_TRUE(form.setLanguage(ui::Language::Polish));
        EXPECT_EQ(windowOut.str(), rulesOut.str()) << name;
        EXPECT_GE(englishShown.size(), 2u) << name;
    }
}

// The made-up scripts are worth comparing: between them they meet every
// stage of the quest, every ending, failing cues and other widths.
TEST(WindowAgreesWithTheRules, theMadeUpScriptsMeetEveryStageAndEveryEnding) {
    const auto starts = theStartingScripts();
    std::set<int> stages;
    std::set<std::string> shown;
    bool errors = false, otherWidth = false;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::istringstream in(madeUpScript(seed, starts));
        std::ostringstream out, err;
        RulesTarget rules;
        ASSERT_EQ(runScript(in, out, err, rules), 0);
        for (const std::string& line : linesOf(out.str())) {
            const auto dump = nlohmann::json::parse(line);
            stages.insert(dump["QuestStage"].get<int>());
            for (const auto& name : dump["shown"])
                shown.insert(name.get<std::string>());
            errors |= dump["errors"].get<int>() > 0;
            otherWidth |= dump["WindowWidth"].get<int>() != kUsualOuterWidth;
        }
    }
    EXPECT_EQ(stages.size(), 15u);
    for (const char* ending : {"ImageKoniec", "ImageBoss", "ImageDead", "ImageWC"})
        EXPECT_TRUE(shown.count(ending)) << ending;
    EXPECT_TRUE(errors);
    EXPECT_TRUE(otherWidth);
}

} // namespace
} // namespace mrkuz::replay

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
