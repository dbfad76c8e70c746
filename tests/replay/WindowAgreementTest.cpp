// The real main window agrees with the rules: the same scripts played on
// both give the same dumps, line for line. The scripts are the play-through,
// the fuzzer's seed scripts and a few hundred made up here, each a random
// beginning of the play-through or of the bomb's script (so that the quest
// is met at every stage) with a
// random game after it: walking, held keys, the stairs and the lift, Use,
// START, runs of clock ticks long enough for the late ending, activations at
// new widths, and cue files breaking and healing.
#include "Replay.h"
#include "ShownRemarks.h"
#include "StatusPanel.h"
#include "WindowTarget.h"

#include <QApplication>
#include <QLabel>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

namespace mrkuz::replay {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The scripts whose beginnings start the made-up ones.
std::vector<std::vector<std::string>> startingScripts() {
    return {linesOf(readFile(MRKUZ_SCRIPTS "/playthrough.txt")),
            linesOf(readFile(MRKUZ_FUZZ_SCRIPTS "/bomb-ending.txt"))};
}

std::string madeUpScript(unsigned seed, const std::vector<std::vector<std::string>>& starts) {
    std::mt19937 random(seed);
    const auto roll = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    std::ostringstream script;
    const std::vector<std::string>& start = starts[seed % starts.size()];
    for (std::size_t i = 0, n = roll(static_cast<unsigned>(start.size() + 1)); i < n; ++i)
        script << start[i] << '\n';
    script << "dump\n";
    static constexpr const char* kKeys[] = {"right", "left", "up", "down", "space", "80", "65535"};
    std::discrete_distribution<int> pick{40, 10, 4, 4, 3, 2, 1, 2, 1, 1, 3};
    for (int command = 0; command < 120; ++command) {
        switch (pick(random)) {
        case 0: { // a key pressed, maybe held, then let go
            const char* key = kKeys[roll(10) < 8 ? roll(5) : 5 + roll(2)];
            for (unsigned held = 1 + roll(4); held > 0; --held)
                script << "down " << key << "\nwalk\n";
            if (roll(4) != 0)
                script << "up " << key << '\n';
            break;
        }
        case 1:
            script << "walk\n";
            break;
        case 2:
            script << "use\n";
            break;
        case 3:
            script << "clock\n";
            break;
        case 4:
            for (unsigned ticks = 1 + roll(roll(3) == 0 ? 320 : 12); ticks > 0; --ticks)
                script << "clock\n";
            break;
        case 5:
            script << "start\n";
            break;
        case 6:
            script << "activate\n";
            break;
        case 7:
            script << "width "
                   << (roll(3) == 0 ? kUsualOuterWidth : 400 + static_cast<int>(roll(1200)))
                   << '\n';
            break;
        case 8:
            script << "fail " << (roll(6) == 0 ? std::string("all") : std::to_string(roll(24)))
                   << '\n';
            break;
        case 9:
            script << "heal all\n";
            break;
        default:
            script << "dump\n";
            break;
        }
    }
    script << "dump\n";
    return script.str();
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
    const auto starts = startingScripts();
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
            const std::string polish = form.game().state().statusText;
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
    const auto starts = startingScripts();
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
