/*
 * Plays the game to its endings and restarts it, checking the picture, time, text, colour and cues
 * each leaves behind. A test sets the state through s or placeHero, acts through key presses,
 * clock ticks or Label1Click, and then reads the same state back. Since s is the game's live
 * state, a value written there takes effect at the next action. Cues pile up in sound.cues in the
 * order they were asked for, so a test that wants only the later ones has to clear the list first.
 */
#include "GameFixture.h"

#include <functional>

namespace mrkuz::test {
namespace {

using enum Obj;
using namespace key;

// Calls the clock handler directly, so 300 seconds of play pass without waiting.
void tick(Game& game, int times) {
    for (int i = 0; i < times; ++i)
        game.Timer1Timer();
}

// Start-up is not the same as START, which puts the hero at 72 instead of 74, gives him Image1 as
// his picture and turns the label black instead of the window text colour.
TEST_F(GameFixture, startsAsTheWindowIsFirstShown) {
    EXPECT_EQ(s.QuestStage, 0);
    EXPECT_TRUE(s.BathroomDark);
    EXPECT_EQ(s.WalkFrame, 1);
    EXPECT_EQ(s.WindowWidth, kOuterWidth);
    EXPECT_EQ(s.heroX, 74);
    EXPECT_EQ(s.heroTop, row::kGround);
    EXPECT_EQ(s.pictureOf[index(ImageKuz)], std::nullopt);
    EXPECT_EQ(s.timeLeft, 300);
    EXPECT_FALSE(s.useEnabled);
    EXPECT_EQ(s.startColour, StartColour::WindowText);
    EXPECT_TRUE(s.walkArmed);
    for (const SceneObject& o : kSceneObjects)
        EXPECT_EQ(shown(o.obj), o.obj == ImageDom || o.obj == ImageKuz) << o.name;
    EXPECT_TRUE(sound.cues.empty()) << "start-up plays nothing";
}

// The bar goes from 300 to 1 in 299 ticks. The next tick empties it, brings the boss and refills
// it to 10 in the same call, which is why 0 is not seen here.
TEST_F(GameFixture, theClockBringsTheBossAfterThreeHundredSecondsWithoutStart) {
    tick(game, 299);
    EXPECT_EQ(s.timeLeft, 1);
    EXPECT_FALSE(shown(ImageBoss));
    tick(game, 1);
    EXPECT_TRUE(shown(ImageBoss));
    EXPECT_FALSE(shown(ImageDom));
    EXPECT_FALSE(shown(ImageKuz));
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::Boss});
    EXPECT_EQ(s.statusText, "No tak Mr Kuz, Znowu spóżnił się pan do pracy !");
    EXPECT_EQ(s.timeLeft, 10) << "time left is never 0 after a tick";
    EXPECT_EQ(s.startColour, StartColour::Red);
}

// The ending leaves 10 on the bar: nine more ticks bring it to 1 without a cue, and the tenth
// brings the boss again.
TEST_F(GameFixture, theLateEndingRepeatsEveryTenTicks) {
    tick(game, 300);
    tick(game, 9);
    EXPECT_EQ(sound.cues.size(), 1u);
    tick(game, 1);
    EXPECT_EQ(sound.cues, (std::vector<Cue>{Cue::Boss, Cue::Boss}));
}

// The step right at the letter's place enables Use, and the ending neither disables it nor stops
// the quest. Space therefore still moves the stage from 2 to 3 although the hero is hidden.
TEST_F(GameFixture, theLateEndingLeavesUseAsItWas) {
    s.QuestStage = 2;
    placeHero(171, row::kTop);
    press(kRight);
    tick(game, 300);
    EXPECT_TRUE(s.useEnabled);
    press(kSpace);
    EXPECT_EQ(s.QuestStage, 3) << "the letter is still taken after the boss came";
}

// Setting the bomb leaves ten ticks of the full 300, so the boss is still missing after nine and
// appears on the tenth. Green lasts only until then.
TEST_F(GameFixture, theBombBringsTheBossTenSecondsLaterAndTurnsStartGreenThenRed) {
    s.QuestStage = 5;
    placeHero(65, row::kGround);
    s.useEnabled = true;
    press(kSpace);
    EXPECT_EQ(s.startColour, StartColour::Green);
    tick(game, 9);
    EXPECT_FALSE(shown(ImageBoss));
    tick(game, 1);
    EXPECT_TRUE(shown(ImageBoss));
    EXPECT_EQ(s.startColour, StartColour::Red);
}

// The clock still has its full 300 seconds when the game is won, so the boss arrives 300 ticks
// later and takes the place of the end screen.
TEST_F(GameFixture, winningDoesNotStopTheClockAndTheBossReplacesTheEndScreen) {
    s.QuestStage = 14;
    placeHero(95, row::kGround);
    s.useEnabled = true;
    press(kSpace);
    ASSERT_TRUE(shown(ImageKoniec));
    tick(game, 300);
    EXPECT_FALSE(shown(ImageKoniec));
    EXPECT_TRUE(shown(ImageBoss));
}

// A step is 10 wide, so the first press goes from 340 to 350 and stays silent. The next two are
// held at 350, and each brings its own cue.
TEST_F(GameFixture, onTheEndScreenEveryStepAgainstTheStopCongratulates) {
    s.shown[index(ImageKoniec)] = true;
    placeHero(340, row::kGround);
    press(kRight); // 350: not yet against the stop
    EXPECT_TRUE(sound.cues.empty());
    press(kRight, 2);
    EXPECT_EQ(sound.cues, (std::vector<Cue>{Cue::Congratulation, Cue::Congratulation}));
    EXPECT_EQ(s.statusText, "Gratuluję ! Dzisiaj nie spóźnisz się do pracy.");
    EXPECT_EQ(s.startColour, StartColour::Red);
    EXPECT_EQ(s.heroX, 350);
}

// The same blocked step as above; the end screen being shown is what makes the difference.
TEST_F(GameFixture, aStepAgainstTheStopBringsNoCongratulationWithoutTheEndScreen) {
    placeHero(350, row::kGround);
    press(kRight);
    EXPECT_TRUE(sound.cues.empty());
}

// START from every situation the game can be in sets the same fresh game.
struct Situation {
    // Names the case in failure messages, through PrintTo.
    const char* what;
    std::function<void(Game&, RecordingCuePlayer&)> reach;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Situation; otherwise the parameter would be printed as raw bytes.
void PrintTo(const Situation& s, std::ostream* os) {
    *os << s.what;
}

// GameFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StartFrom : public GameFixture, public ::testing::WithParamInterface<Situation> {};

TEST_P(StartFrom, restartsTheQuestWithTheClockFacingAndFrameUntouched) {
    GetParam().reach(game, sound);
    // These three survive START, so they are noted after the situation is reached and compared at
    // the end.
    const bool facingLeft = s.FacingLeft;
    const int walkFrame = s.WalkFrame;
    const bool walkArmed = s.walkArmed;
    sound.cues.clear();

    game.Label1Click();

    EXPECT_EQ(s.QuestStage, 0);
    EXPECT_TRUE(s.BathroomDark);
    EXPECT_EQ(s.heroX, 72);
    EXPECT_EQ(s.heroTop, row::kGround);
    EXPECT_EQ(s.pictureOf[index(ImageKuz)], Image1);
    EXPECT_EQ(s.timeLeft, 300);
    EXPECT_FALSE(s.useEnabled);
    EXPECT_EQ(s.startColour, StartColour::Black);
    EXPECT_EQ(s.statusText, rules::kOpeningText);
    // Only the last cue is compared, because at the dark door START plays the knock before its own
    // cue.
    EXPECT_EQ(sound.cues.back(), Cue::Restart);
    for (const SceneObject& o : kSceneObjects)
        EXPECT_EQ(shown(o.obj), o.obj == ImageDom || o.obj == ImageKuz) << o.name;
    EXPECT_EQ(s.FacingLeft, facingLeft);
    EXPECT_EQ(s.WalkFrame, walkFrame);
    EXPECT_EQ(s.walkArmed, walkArmed);
}

// The step left from 105 to 95 takes the quest from 13 to 14 and offers Use, so Space can then
// win.
void winTheGame(Game& g, RecordingCuePlayer&) {
    g.state().QuestStage = 13;
    g.state().heroX = 105;
    g.FormKeyDown(kLeft);
    g.FormKeyDown(kSpace);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnding, StartFrom,
    ::testing::Values(Situation{"right after start-up", [](Game&, RecordingCuePlayer&) {}},
                      Situation{"the bomb ending",
                                [](Game& g, RecordingCuePlayer&) {
                                    g.state().QuestStage = 9;
                                    g.state().heroX = 65;
                                    g.state().useEnabled = true;
                                    g.FormKeyDown(kSpace);
                                }},
                      Situation{"the late ending",
                                [](Game& g, RecordingCuePlayer&) {
                                    for (int i = 0; i < 300; ++i)
                                        g.Timer1Timer();
                                }},
                      Situation{"the winning ending with the congratulation",
                                [](Game& g, RecordingCuePlayer& p) {
                                    winTheGame(g, p);
                                    // Puts the hero against the stop, so that the next step right
                                    // brings the congratulation.
                                    g.state().heroX = 350;
                                    g.FormKeyDown(kRight);
                                }},
                      Situation{"inside the bathroom with half the inventory",
                                [](Game& g, RecordingCuePlayer&) {
                                    auto& st = g.state();
                                    st.QuestStage = 4;
                                    st.BathroomDark = false;
                                    for (Obj slot : {ImageTemp, ImageTemp2, ImageTemp3})
                                        st.shown[index(slot)] = true;
                                    st.heroX = 541;
                                    g.FormKeyDown(kLeft);
                                    g.FormKeyDown(kLeft);
                                    g.TimerFazyTimer();
                                }},
                      Situation{"at the dark bathroom door, walking left",
                                [](Game& g, RecordingCuePlayer&) {
                                    // The bathroom is dark from start-up, so at 535 START meets
                                    // the door before it resets anything.
                                    g.state().heroX = 535;
                                    g.state().FacingLeft = true;
                                }}));

// START first handles the place where the hero stands, which knocks, and then resets the game. The
// opening text comes last and replaces whatever the door wrote.
TEST_F(GameFixture, startAtTheDarkDoorAsksForTheKnockThenTheStartCue) {
    placeHero(535, row::kGround);
    game.Label1Click();
    EXPECT_EQ(sound.cues, (std::vector<Cue>{Cue::DarkDoor, Cue::Restart}));
    EXPECT_EQ(s.statusText, rules::kOpeningText);
}

// Leaving shows the clock picture, and START hides it afterwards; in the other order the clock
// would remain on the fresh scene.
TEST_F(GameFixture, startInsideTheBathroomFirstLeavesIt) {
    s.QuestStage = 5;
    s.BathroomDark = false;
    s.shown[index(ImageWC)] = true;
    s.shown[index(ImageDom)] = false;
    game.Label1Click();
    EXPECT_FALSE(shown(ImageWC));
    EXPECT_FALSE(shown(ImageClock)) << "START hides the clock that leaving showed";
}

// After 42 ticks the bar is at 258. START sets it back to 300, and the next tick counts on from
// there.
TEST_F(GameFixture, startRefillsTheTimeBarWithoutRestartingTheClock) {
    tick(game, 42);
    game.Label1Click();
    EXPECT_EQ(s.timeLeft, 300);
    tick(game, 1);
    EXPECT_EQ(s.timeLeft, 299);
}

} // namespace
} // namespace mrkuz::test
