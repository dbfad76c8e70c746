/*
 * Checks which picture the hero shows as key presses, releases, restarts and timer ticks follow
 * each other. The tests call the timer's handler by hand, so a tick runs exactly where the test
 * puts it, whether or not the timer is armed. The game changes the state s, which the checks then
 * read.
 */
#include "GameFixture.h"

namespace mrkuz::test {
namespace {

using enum Obj;
using namespace key;

std::optional<Obj> hero(const GameState& s) {
    return s.pictureOf[index(ImageKuz)];
}

TEST_F(GameFixture, theFirstWalkingTickShowsTheSecondFrameFacingRightAndDisarms) {
    game.TimerFazyTimer();
    EXPECT_EQ(hero(s), Image2);
    EXPECT_EQ(s.WalkFrame, 2);
    EXPECT_FALSE(s.walkArmed);
}

TEST_F(GameFixture, walkingCyclesThroughEightFramesOfTheFacingSetAndWraps) {
    // Nine ticks in a row: the eighth comes round to Image1, which is also the standing picture,
    // and the ninth shows Image2 again.
    const Obj expected[] = {Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image1, Image2};
    for (Obj frame : expected) {
        press(kRight);
        game.TimerFazyTimer();
        EXPECT_EQ(hero(s), frame);
    }
}

TEST_F(GameFixture, theSetIsChosenWhenTheTickRunsNotWhenTheTimerWasArmed) {
    press(kRight);
    press(kLeft);
    game.TimerFazyTimer();
    EXPECT_EQ(hero(s), Image10) << "frame 1 of the left-facing set";
}

TEST_F(GameFixture, releasingAnyKeyShowsTheStandingFrameOfTheFacing) {
    press(kLeft);
    game.TimerFazyTimer();
    for (int keyCode : {kLeft, kUp, kSpace, 65}) {
        game.FormKeyUp(keyCode);
        EXPECT_EQ(hero(s), Image9);
    }
    EXPECT_EQ(s.WalkFrame, 2) << "a release leaves the frame counter alone";
}

TEST_F(GameFixture, aTickPendingAtTheReleaseReplacesTheStandingFrame) {
    press(kRight);
    game.FormKeyUp(kRight);
    game.TimerFazyTimer();
    EXPECT_EQ(hero(s), Image2);
}

TEST_F(GameFixture, startShowsTheRightStandingFrameButKeepsFacingLeft) {
    press(kLeft);
    game.Label1Click();
    EXPECT_EQ(hero(s), Image1);
    EXPECT_TRUE(s.FacingLeft);
    game.FormKeyUp(kLeft);
    EXPECT_EQ(hero(s), Image9);
}

TEST_F(GameFixture, everyActivationRestartsTheCycleAtFrameOne) {
    // Three ticks reach Image4, so without the restart the tick after the activation would show
    // Image5 instead of Image2.
    for (int i = 0; i < 3; ++i)
        game.TimerFazyTimer();
    game.FormActivate(kOuterWidth);
    game.TimerFazyTimer();
    EXPECT_EQ(hero(s), Image2);
}

TEST_F(GameFixture, ticksAdvanceTheFrameWhileTheHeroIsHidden) {
    s.shown[index(ImageKuz)] = false;
    game.TimerFazyTimer();
    game.TimerFazyTimer();
    EXPECT_EQ(s.WalkFrame, 3);
}

TEST_F(GameFixture, noRuleEverShowsAFrameControlOrTheApple) {
    // Walk every row end to end, up and down the lift, and use everywhere.
    for (int round = 0; round < 4; ++round) {
        press(kRight, 70);
        press(kSpace);
        press(kLeft, 70);
        press(kSpace);
        game.TimerFazyTimer();
        press(kUp);
    }
    // Numbers 0 to 7 ask for the right-facing set and 8 to 15 for the left, so 9 is frame 1 of the
    // left set.
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(shown(walkingFrame(i >= 8, i % 8)));
    EXPECT_FALSE(shown(ImageApple));
}

} // namespace
} // namespace mrkuz::test
