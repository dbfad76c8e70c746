/*
 * Checks where key presses take the hero: one table drives a start position, a key and a number of
 * presses to an expected x and row, covering walking limits, stairs, lift and keys without effect.
 * The single tests add what a place alone cannot show, such as the walking timer, the direction
 * faced and the window width behind the right limit. Positions are set directly in the shared
 * state before the first press, so each case stands by itself.
 */
#include "GameFixture.h"

namespace mrkuz::test {
namespace {

// Both the row and x are checked each time, so a key that should do nothing must leave both alone.
struct Move {
    const char* what;
    int top;
    int x;
    int keyCode;
    int presses;
    int expectTop;
    int expectX;
};

void PrintTo(const Move& m, std::ostream* os) {
    *os << m.what;
}

class HeroMoves : public GameFixture, public ::testing::WithParamInterface<Move> {};

// Shared by the four tables below, which differ only in the rule they probe.
TEST_P(HeroMoves, toTheExpectedPlace) {
    const Move& m = GetParam();
    placeHero(m.x, m.top);
    press(m.keyCode, m.presses);
    EXPECT_EQ(s.heroX, m.expectX);
    EXPECT_EQ(s.heroTop, m.expectTop);
}

using namespace key;
constexpr int G = row::kGround, F = row::kFirstFloor, S = row::kSecondFloor, T = row::kTop;

// A step is 10 and is cut off at a limit, not refused: 32 would give 22 and ends at 30, and 668
// would give 678 and ends at 671.
INSTANTIATE_TEST_SUITE_P(
    WalkingLimits, HeroMoves,
    ::testing::Values(
        Move{"a step left from 32 stops at the left limit 30", G, 32, kLeft, 1, G, 30},
        Move{"a step left at 30 stays at 30", T, 30, kLeft, 1, T, 30},
        Move{"a step right never passes the window width less 80", S, 668, kRight, 1, S, 671},
        Move{"a step right at the right limit stays there", T, 671, kRight, 1, T, 671},
        Move{"right from 342 on the ground is stopped at 350", G, 342, kRight, 1, G, 350},
        Move{"right at 350 on the ground is set back to 350", G, 350, kRight, 1, G, 350},
        Move{"the stop holds only walking right: left from 372 reaches 362", G, 372, kLeft, 1, G,
             362},
        Move{"the stop is only on the ground: first floor 352 reaches 362", F, 352, kRight, 1, F,
             362}));

// The stairs do not keep x: any place from 181 to 209 leads up to 352, and any from 329 to 367
// leads down to 200. Each landing lies inside the other range, so the way back works at once.
INSTANTIATE_TEST_SUITE_P(
    Stairs, HeroMoves,
    ::testing::Values(Move{"up at the foot of the stairs leads to the first floor at 352", G, 200,
                           kUp, 1, F, 352},
                      Move{"down at the head of the stairs leads to the ground at 200", F, 352,
                           kDown, 1, G, 200},
                      Move{"the foot's bound 180 is strict", G, 180, kUp, 1, G, 180},
                      Move{"the foot's bound 210 is strict", G, 210, kUp, 1, G, 210},
                      Move{"the head's bound 328 is strict", F, 328, kDown, 1, F, 328},
                      Move{"the head's bound 368 is strict", F, 368, kDown, 1, F, 368},
                      Move{"up at the head goes nowhere", F, 352, kUp, 1, F, 352},
                      Move{"down at the foot goes nowhere", G, 200, kDown, 1, G, 200}));

// The lift keeps x and works from 531 to 584, both included. It moves one row per press and stops
// at the top and ground rows.
INSTANTIATE_TEST_SUITE_P(
    Lift, HeroMoves,
    ::testing::Values(Move{"the lift works at 531", G, 531, kUp, 1, F, 531},
                      Move{"the lift works at 584", S, 584, kDown, 1, F, 584},
                      Move{"the lift does not work at 530", G, 530, kUp, 1, G, 530},
                      Move{"the lift does not work at 585", T, 585, kDown, 1, T, 585},
                      Move{"one press of up climbs exactly one row", F, 560, kUp, 1, S, 560},
                      Move{"one press of down goes exactly one row", S, 560, kDown, 1, F, 560},
                      Move{"three presses of up bring the hero from the ground to the top", G, 560,
                           kUp, 3, T, 560},
                      Move{"a fourth press of up does nothing", G, 560, kUp, 4, T, 560},
                      Move{"down on the ground row does nothing", G, 560, kDown, 1, G, 560},
                      Move{"down three times brings the hero from the top to the ground", T, 540,
                           kDown, 3, G, 540}));

// 200 on the ground is the stairs' foot, where a key wrongly taken for Up would be noticed.
INSTANTIATE_TEST_SUITE_P(
    OtherKeys, HeroMoves,
    ::testing::Values(Move{"any other key does nothing", G, 200, 65, 1, G, 200},
                      Move{"space at no hotspot does nothing", G, 200, kSpace, 1, G, 200}));

TEST_F(GameFixture, stairsUpAndDownReturnToTheFootAt200) {
    // Starts at 185, not 200, to show that the way back does not restore the old x.
    placeHero(185, row::kGround);
    press(key::kUp);
    press(key::kDown);
    EXPECT_EQ(s.heroX, 200);
    EXPECT_EQ(s.heroTop, row::kGround);
}

TEST_F(GameFixture, aStepAtTheLeftLimitStillArmsTheTimerTurnsLeftAndRunsTheChecks) {
    placeHero(30, row::kSecondFloor);
    s.QuestStage = 12; // the key waits on the bookcase, x < 100
    // Cleared first, so that only the step can set it again.
    s.walkArmed = false;
    press(key::kLeft);
    EXPECT_EQ(s.heroX, 30);
    EXPECT_TRUE(s.walkArmed);
    EXPECT_TRUE(s.FacingLeft);
    EXPECT_TRUE(s.useEnabled);
}

TEST_F(GameFixture, theRightLimitFollowsTheWidthTakenAtTheLastActivation) {
    placeHero(600, row::kTop);
    game.FormActivate(700);
    // Five full steps would reach 650, so the 620 comes from the new limit, 700 less 80; under the
    // usual limit of 671 he would get there.
    press(key::kRight, 5);
    EXPECT_EQ(s.heroX, 620);
}

TEST_F(GameFixture, upDownAndSpaceNeitherArmTheWalkingTimerNorTurnTheHero) {
    s.walkArmed = false;
    // Set beforehand, so a key that turned the hero to the right would show.
    s.FacingLeft = true;
    placeHero(560, row::kFirstFloor);
    press(key::kUp);
    press(key::kDown);
    press(key::kSpace);
    EXPECT_FALSE(s.walkArmed);
    EXPECT_TRUE(s.FacingLeft);
}

TEST_F(GameFixture, stepsAfterStartKeepXTwoMoreThanAMultipleOfTen) {
    game.Label1Click();
    press(key::kRight, 7);
    // Seven steps of 10 to 142 mean a start at 72. The pattern holds until a limit or stop, such
    // as 350, sets x to a value of its own.
    EXPECT_EQ(s.heroX, 142);
    press(key::kLeft, 3);
    EXPECT_EQ(s.heroX, 112);
}

} // namespace
} // namespace mrkuz::test
