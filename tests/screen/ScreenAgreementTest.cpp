// What the window puts on the screen is the game: after every event of a
// script, and the event loop's turn that follows, the pixels the window
// system holds for the window equal the window painted anew, pixel for pixel.
// Played over the play-through, the bomb's and the late ending's scripts and
// the made-up scripts of the window-agreement test, at every size the
// window offers and in full screen.
#include "MadeUpScripts.h"
#include "ScreenPixels.h"
#include "ScreenTarget.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace mrkuz::test {
namespace {

using replay::readFile;

std::string fixedScript(const std::string& name) {
    if (name == "playthrough")
        return readFile(MRKUZ_SCRIPTS "/playthrough.txt");
    return readFile(MRKUZ_FUZZ_SCRIPTS "/" + name + ".txt");
}

// The window at `percent` of the game's size; 0: full screen.
std::function<void(ui::TMainForm&)> atSize(int percent) {
    return [percent](ui::TMainForm& form) {
        if (percent == 0)
            form.setFullScreenView(true);
        else if (percent != 100)
            form.setViewPercent(percent);
    };
}

// Whether the window shows the game at `percent` (0: full screen), as
// asked: a size too large for the screen would have been put off.
bool shownAt(const ui::TMainForm& form, int percent) {
    return percent == 0 ? form.fullScreenView()
                        : !form.fullScreenView() && form.viewPercent() == percent;
}

// Plays `script` at `percent`, checking every frame; the first difference.
std::string firstDifferenceAt(int percent, const std::string& script) {
    ScreenTarget target(atSize(percent));
    if (!shownAt(target.window(), percent))
        return "the window did not take the size asked for";
    return firstScreenDifference(target, script);
}

std::string sizeName(int percent) {
    return percent == 0 ? "FullScreen" : "At" + std::to_string(percent);
}

struct FixedCase {
    std::string script;
    int percent;
};

void PrintTo(const FixedCase& c, std::ostream* out) {
    *out << c.script << " " << sizeName(c.percent);
}

class EveryFrameOfAFixedScript : public testing::TestWithParam<FixedCase> {};

TEST_P(EveryFrameOfAFixedScript, isTheStatePaintedAnew) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(firstDifferenceAt(c.percent, fixedScript(c.script)), "");
}

std::vector<FixedCase> fixedCases() {
    // Every script at the default size and in full screen; the larger sizes
    // (whose every frame costs more to compare) leave out the late ending's
    // three hundred ticks.
    std::vector<FixedCase> cases;
    for (int percent : {100, 150, 200, 300, 0})
        for (const char* script : {"playthrough", "bomb-ending", "late-ending"})
            if (percent == 100 || percent == 0 || script != std::string("late-ending"))
                cases.push_back({script, percent});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scripts, EveryFrameOfAFixedScript, testing::ValuesIn(fixedCases()),
                         [](const testing::TestParamInfo<FixedCase>& info) {
                             std::string name = info.param.script + sizeName(info.param.percent);
                             std::erase(name, '-');
                             return name;
                         });

// The made-up scripts in shards, so that they can run side by side.
struct MadeUpCase {
    unsigned firstSeed;
    unsigned lastSeed;
    int percent;
};

void PrintTo(const MadeUpCase& c, std::ostream* out) {
    *out << "seeds " << c.firstSeed << " to " << c.lastSeed << " " << sizeName(c.percent);
}

class EveryFrameOfMadeUpScripts : public testing::TestWithParam<MadeUpCase> {};

TEST_P(EveryFrameOfMadeUpScripts, isTheStatePaintedAnew) {
    const MadeUpCase& c = GetParam();
    const auto starts = replay::startingScripts(MRKUZ_SCRIPTS "/playthrough.txt",
                                                MRKUZ_FUZZ_SCRIPTS "/bomb-ending.txt");
    for (unsigned seed = c.firstSeed; seed <= c.lastSeed; ++seed) {
        const std::string difference =
            firstDifferenceAt(c.percent, replay::madeUpScript(seed, starts));
        ASSERT_EQ(difference, "") << "made-up script " << seed;
    }
}

std::vector<MadeUpCase> madeUpCases() {
    // All three hundred at the default size, the first few at the others.
    constexpr unsigned kShard = 50, kAll = 300, kAtOtherSizes = 3;
    std::vector<MadeUpCase> cases;
    for (unsigned first = 1; first <= kAll; first += kShard)
        cases.push_back({first, first + kShard - 1, 100});
    for (int percent : {150, 200, 300, 0})
        cases.push_back({1, kAtOtherSizes, percent});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds, EveryFrameOfMadeUpScripts, testing::ValuesIn(madeUpCases()),
                         [](const testing::TestParamInfo<MadeUpCase>& info) {
                             return std::to_string(info.param.firstSeed) + "To" +
                                    std::to_string(info.param.lastSeed) +
                                    sizeName(info.param.percent);
                         });

// Choosing a larger size shows the scaled game in the very first frame the
// window paints at that size (as a window system's expose has it painted at
// once), never the window's plain face while the scaled view waits to be
// shown.
TEST(TheFirstFrame, atALargerSizeIsTheScaledGame) {
    for (int percent : {150, 200, 300}) {
        ScreenTarget target;
        ASSERT_TRUE(target.ready());
        ui::TMainForm& form = target.window();
        atSize(percent)(form);
        ASSERT_TRUE(shownAt(form, percent)) << sizeName(percent);
        form.repaint();
        const QImage first = pixelsOnScreen(form);
        // The game as it is at that moment: a timer or the window's
        // activation may still change it once the loop turns.
        const QImage game = paintedAnew(form);
        target.settle();
        const QImage settled = pixelsOnScreen(form);
        ASSERT_FALSE(differingArea(settled, paintedAnew(form))) << sizeName(percent);
        const auto area = differingArea(first, game);
        EXPECT_FALSE(area) << sizeName(percent) << ": the first frame differs in " << area->width()
                           << "x" << area->height() << "+" << area->x() << "+" << area->y();
    }
}

} // namespace
} // namespace mrkuz::test

int main(int argc, char** argv) {
    // The test's list is asked for without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
