/*
 * Checks the guide by letting it play: nextGoal picks the next thing to do from the state s,
 * routeTo turns it into key presses, and the tests feed those keys back through press(). One test
 * wins the whole game this way. Two tables then start in the middle of the game, one checking
 * which goal a stage gives and the other how many presses the route to it takes. The remaining
 * tests cover ended games, a goal that needs no walking, and the lookups spotOfItem and
 * spotAtHand.
 */
#include "Guide.h"

#include "GameFixture.h"

#include <vector>

namespace mrkuz::test {
namespace {

using namespace key;
constexpr int G = row::kGround, F = row::kFirstFloor, S = row::kSecondFloor, T = row::kTop;

class GuideTest : public GameFixture {
protected:
    // Follows the guide alone: the keys of the route to the next goal, then
    // Space where the goal asks for it. Returns the quest stages passed.
    std::vector<int> playByTheGuide(int maxGoals = 40) {
        // The starting stage is stored at once, which also keeps the call to back() below valid.
        std::vector<int> stages{s.QuestStage};
        // The GoalAtStage table lists 17 goals for a whole game, so 40 leaves room, while a guide
        // that gave the same goal over and over would still come to an end.
        for (int n = 0; n < maxGoals; ++n) {
            const auto goal = nextGoal(s);
            if (!goal)
                break;
            const auto route = routeTo(s, *goal);
            if (!route) {
                // ASSERT_ macros need a function that returns void, so the failure is recorded
                // here and the loop is left by hand.
                ADD_FAILURE() << "no route at stage " << s.QuestStage;
                break;
            }
            for (int k : *route)
                press(k);
            // A goal without needsUse is met by the walk itself, as when the computer shows the
            // diskette at stage 0.
            if (goal->needsUse) {
                EXPECT_TRUE(s.useEnabled) << "at stage " << s.QuestStage;
                press(kSpace);
            }
            // Only changes are recorded: stage 0 takes two goals, the computer and then the
            // diskette, but gives one entry.
            if (stages.back() != s.QuestStage)
                stages.push_back(s.QuestStage);
        }
        return stages;
    }
};

TEST_F(GuideTest, followingTheGuideAloneWinsTheGameStageByStage) {
    const std::vector<int> stages = playByTheGuide();
    // The whole list is compared, so a skipped stage fails as surely as a stalled one. Winning
    // leaves the stage at 14.
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(shown(Obj::ImageKoniec));
    EXPECT_FALSE(shown(Obj::ImageDead));
    EXPECT_EQ(s.statusText, "Zdążyłęś ! Koniec Gry.");
    EXPECT_FALSE(nextGoal(s)) << "nothing is left to do once the game is won";
}

struct GoalCase {
    const char* what;
    int stage;
    std::vector<Obj> shownFirst;
    bool lit;
    Target target;
    // Compared only when target is Hotspot; the two bathroom rows hold Spot::Computer just to fill
    // the field.
    Spot spot;
    bool needsUse;
};

// GoogleTest finds this overload through the namespace of GoalCase, so it must stay beside the
// type for failures to show the row's text.
void PrintTo(const GoalCase& c, std::ostream* os) {
    *os << c.what;
}

class GoalAtStage : public GameFixture, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalAtStage, isTheHotspotThatMovesTheQuestOn) {
    const GoalCase& c = GetParam();
    s.QuestStage = c.stage;
    s.BathroomDark = !c.lit;
    for (Obj o : c.shownFirst)
        s.shown[index(o)] = true;
    // Inside the bathroom the picture of the house is down, and leaving puts it back, so this row
    // has to take it down by hand.
    if (c.target == Target::BathroomExit)
        s.shown[index(Obj::ImageDom)] = false;
    const auto goal = nextGoal(s);
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->target, c.target);
    if (c.target == Target::Hotspot) {
        EXPECT_EQ(goal->spot, c.spot);
    }
    EXPECT_EQ(goal->needsUse, c.needsUse);
}

using enum Obj;
INSTANTIATE_TEST_SUITE_P(
    Stages, GoalAtStage,
    ::testing::Values(
        GoalCase{"the computer shows the diskette",
                 0,
                 {},
                 false,
                 Target::Hotspot,
                 Spot::Computer,
                 false},
        GoalCase{
            "then the diskette is taken", 0, {ImageDisk}, false, Target::Hotspot, Spot::Disk, true},
        GoalCase{"the diskette goes into the computer",
                 1,
                 {},
                 false,
                 Target::Hotspot,
                 Spot::Computer,
                 true},
        GoalCase{"the letter", 2, {ImageList}, false, Target::Hotspot, Spot::Letter, true},
        GoalCase{"the lamp", 3, {ImageLamp}, false, Target::Hotspot, Spot::Lamp, true},
        GoalCase{"the lit bathroom", 4, {}, true, Target::BathroomDoor, Spot::Computer, false},
        GoalCase{
            "out of the bathroom", 5, {ImageWC}, true, Target::BathroomExit, Spot::Computer, true},
        GoalCase{"the clock, not the bomb",
                 5,
                 {ImageBomb1, ImageClock},
                 true,
                 Target::Hotspot,
                 Spot::Clock,
                 true},
        GoalCase{"the kitchen table asks for the kettle",
                 6,
                 {},
                 true,
                 Target::Hotspot,
                 Spot::Kitchen,
                 true},
        GoalCase{"the kettle", 7, {ImageCzajnik}, true, Target::Hotspot, Spot::Kettle, true},
        GoalCase{"breakfast", 8, {}, true, Target::Hotspot, Spot::Kitchen, true},
        GoalCase{
            "the front door the first time", 9, {}, true, Target::Hotspot, Spot::FrontDoor, false},
        GoalCase{"the umbrella", 10, {ImageParasol}, true, Target::Hotspot, Spot::Umbrella, true},
        GoalCase{"the briefcase", 11, {}, true, Target::Hotspot, Spot::Briefcase, true},
        GoalCase{
            "the key, not the locked door", 12, {ImageKey}, true, Target::Hotspot, Spot::Key, true},
        GoalCase{"the door with the key", 13, {}, true, Target::Hotspot, Spot::FrontDoor, false},
        GoalCase{"out of the door", 14, {}, true, Target::Hotspot, Spot::FrontDoor, true}));

TEST_F(GuideTest, noGoalIsGivenOnceTheGameHasEndedUntilStart) {
    for (Obj end : {Obj::ImageDead, Obj::ImageBoss, Obj::ImageKoniec}) {
        // A new start must clear the end picture set in the previous round; the assertion below
        // stops the test if it did not.
        game.Label1Click();
        ASSERT_TRUE(nextGoal(s));
        s.shown[index(end)] = true;
        EXPECT_FALSE(nextGoal(s)) << nameOf(end);
    }
}

struct RouteCase {
    const char* what;
    int stage;
    bool lit;
    int fromX, fromTop;
    // Stairs and lift cost one press each, the same as a step of 10.
    std::size_t presses;
};
void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.what;
}
class RouteFrom : public GameFixture, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteFrom, takesTheFewestPressesTheRulesAllow) {
    const RouteCase& c = GetParam();
    s.QuestStage = c.stage;
    s.BathroomDark = !c.lit;
    placeHero(c.fromX, c.fromTop);
    const auto goal = nextGoal(s);
    ASSERT_TRUE(goal);
    const auto route = routeTo(s, *goal);
    ASSERT_TRUE(route);
    EXPECT_EQ(route->size(), c.presses);
    for (int k : *route)
        press(k);
    EXPECT_TRUE(goal->place.holds(s.heroX, s.heroTop));
}

// The hall row walks left from 300 to 200, because 210 is not yet inside the stairs' foot, then
// goes up, right from 352 to 532, down by the lift, and takes one step at the door: 31 presses.
// The letter row needs 33 steps from 550 to 220, since 32 would end at 230, which is just outside.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RouteFrom,
    ::testing::Values(
        // From the start: to the stairs' foot (74 -> 184), up, along the
        // first floor into the lift (352 -> 532), up, and right to the desk.
        RouteCase{"the computer from the start", 0, false, 74, G, 11 + 1 + 18 + 1 + 13},
        // Against the right wall the step stays where it is and still counts.
        RouteCase{"a hotspot at the wall is reached by a step on the spot", 0, false, 671, S, 1},
        // The ground stop keeps a hero walking right out of the corridor: he
        // goes round by the stairs and the lift.
        RouteCase{"the lit bathroom from the hall", 4, true, 300, G, 10 + 1 + 18 + 1 + 1},
        RouteCase{"the letter from the lift's top", 2, false, 550, T, 33}));

TEST_F(GuideTest, aGoalThatOnlyWaitsForSpaceNeedsNoStep) {
    s.QuestStage = 1;
    placeHero(661, S);
    press(kRight);
    ASSERT_TRUE(s.useEnabled);
    const auto goal = nextGoal(s);
    ASSERT_TRUE(goal);
    // An empty route means that Space is all that is left; a missing route would mean that the
    // goal cannot be reached.
    EXPECT_EQ(routeTo(s, *goal), std::vector<int>{});
    EXPECT_EQ(spotAtHand(s), Spot::Computer);
}

TEST_F(GuideTest, eachItemIsTakenAtItsOwnHotspot) {
    EXPECT_EQ(spotOfItem(Obj::ImageDisk), Spot::Disk);
    EXPECT_EQ(spotOfItem(Obj::ImageList), Spot::Letter);
    EXPECT_EQ(spotOfItem(Obj::ImageKey), Spot::Key);
    EXPECT_EQ(spotOfItem(Obj::ImageDanie), Spot::Kitchen);
    EXPECT_EQ(spotOfItem(Obj::ImageApple), std::nullopt);
}

TEST_F(GuideTest, theBombIsWhatUseWouldTouchLeftOfTheFrontDoorsSpot) {
    // At 60 the bomb's strip (below 70) and the front door's (below 100) overlap, and the bomb is
    // named; 80 is in the door's strip alone.
    s.QuestStage = 9;
    placeHero(60, G);
    EXPECT_EQ(spotAtHand(s), Spot::Bomb);
    placeHero(80, G);
    EXPECT_EQ(spotAtHand(s), std::nullopt) << "the first visit of the door has no use";
}

} // namespace
} // namespace mrkuz::test
