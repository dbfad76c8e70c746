/*
 * Checks what a cue that cannot be played leaves behind. A cue listed in sound.failing makes the
 * player throw CueError, which ends the running action at that point: changes made before the cue
 * stay, and those after it do not happen. The expected states therefore fix the order of steps
 * inside each action, and moving a cue call changes them. The request is recorded in sound.cues
 * even when it fails, while sound.plays stays at 0.
 */
#include "GameFixture.h"

namespace mrkuz::test {
namespace {

using enum Obj;
using namespace key;

TEST_F(GameFixture, aCueAsksForItsFileInTheSoundFolderAndPlaysIt) {
    game.PlayCue(Cue::DarkDoor);
    EXPECT_EQ(sound.soundDirs, std::vector<std::string>{"/opt/mrkuz/SOUND/"});
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::DarkDoor});
    EXPECT_EQ(sound.plays, 1);
}

TEST(CueFiles, everyCueIsTheWaveFileOfItsNumberInTheSoundFolder) {
    EXPECT_EQ(cuePath("/opt/mrkuz/SOUND/", Cue::DarkDoor), "/opt/mrkuz/SOUND/7.wav");
    EXPECT_EQ(cueFileName(Cue::GameWon), "0.wav");
    EXPECT_EQ(cueFileName(Cue::Boss), "23.wav");
    // Numbers run from 0 to kCueCount - 1 without gaps, and kAllCues is in the same order, so a
    // cue's index is its number. Outside that range cueNumbered gives nothing.
    for (int n = 0; n < kCueCount; ++n) {
        ASSERT_TRUE(cueNumbered(n));
        EXPECT_EQ(numberOf(*cueNumbered(n)), n);
        EXPECT_EQ(kAllCues[n], *cueNumbered(n));
    }
    EXPECT_FALSE(cueNumbered(-1));
    EXPECT_FALSE(cueNumbered(kCueCount));
}

TEST_F(GameFixture, aFailingCueCarriesThePlayersTextAndPlaysNothing) {
    sound.failing = {Cue::KettleFound};
    // The exception is caught by hand because its text is checked too; FAIL covers the case where
    // nothing is thrown.
    try {
        game.PlayCue(Cue::KettleFound);
        FAIL() << "expected a cue error";
    } catch (const CueError& e) {
        EXPECT_STREQ(e.what(), "cannot open /opt/mrkuz/SOUND/12.wav");
    }
    EXPECT_EQ(sound.plays, 0);
}

// The stage, the inventory slot and the hidden diskette are set before the cue, so they stay. The
// text and the switching off of Use come after it and are lost.
TEST_F(GameFixture, theDisketteIsTakenButItsTextNotShownWhenCueTwoFails) {
    s.shown[index(ImageDisk)] = true;
    placeHero(662, row::kGround);
    s.useEnabled = true;
    sound.failing = {Cue::DiskTaken};
    EXPECT_THROW(game.UseClick(), CueError);
    EXPECT_EQ(s.QuestStage, 1);
    EXPECT_TRUE(shown(ImageTemp));
    EXPECT_FALSE(shown(ImageDisk));
    EXPECT_EQ(s.statusText, rules::kOpeningText);
    EXPECT_TRUE(s.useEnabled);
}

// Here the cue comes first, unlike with the diskette, so a failure leaves the letter in place and
// the stage at 2.
TEST_F(GameFixture, theLetterStaysUntakenWhenCueFourFails) {
    s.QuestStage = 2;
    s.shown[index(ImageList)] = true;
    placeHero(200, row::kTop);
    s.useEnabled = true;
    sound.failing = {Cue::LetterRead};
    EXPECT_THROW(game.UseClick(), CueError);
    EXPECT_EQ(s.QuestStage, 2);
    EXPECT_TRUE(shown(ImageList));
    EXPECT_FALSE(shown(ImageTemp2));
}

// The diskette appears only after the hint has played. The second step fails as well, which shows
// that the hint is asked for again.
TEST_F(GameFixture, aFailingHintNeverShowsTheDiskette) {
    sound.failing = {Cue::Hint};
    placeHero(652, row::kSecondFloor);
    pressExpectingCueError(kRight);
    EXPECT_FALSE(shown(ImageDisk));
    pressExpectingCueError(kRight);
    EXPECT_FALSE(shown(ImageDisk));
}

// The step from 75 to 65 triggers the bomb's check before the front door's, so the error also cuts
// off a check that has nothing to do with the bomb.
TEST_F(GameFixture, aFailingCueSkipsTheRestOfTheStepsChecks) {
    s.QuestStage = 12;
    placeHero(75, row::kGround);
    sound.failing = {Cue::BombNoticed};
    pressExpectingCueError(kLeft);
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::BombNoticed}) << "the front door's check never ran";
    EXPECT_FALSE(s.useEnabled) << "the bomb's steps after its cue did not run";
}

TEST_F(GameFixture, aFailingCueSkipsTheRestOfTheUseAction) {
    // Entering the bathroom offers Use; a lit door and a failing flush on the
    // way in leave the hero outside with the house shown.
    s.QuestStage = 4;
    s.BathroomDark = false;
    // With a cue that plays, this step left would take the quest from 4 to 5; the error comes
    // before that and before the bathroom is shown.
    sound.failing = {Cue::Washed};
    placeHero(541, row::kGround);
    pressExpectingCueError(kLeft);
    EXPECT_FALSE(shown(ImageWC));
    EXPECT_EQ(s.QuestStage, 4);
}

// START resets the state before its cue and writes the opening text after it, so only the old text
// is left.
TEST_F(GameFixture, startWithAFailingStartCueResetsEverythingButTheText) {
    s.QuestStage = 9;
    s.timeLeft = 17;
    s.statusText = "x";
    sound.failing = {Cue::Restart};
    EXPECT_THROW(game.Label1Click(), CueError);
    EXPECT_EQ(s.QuestStage, 0);
    EXPECT_EQ(s.timeLeft, 300);
    EXPECT_EQ(s.startColour, StartColour::Black);
    EXPECT_EQ(s.statusText, "x");
}

// The knock comes before the reset, so this failure keeps the old quest and time. Only the push
// from 535 to 540 has already happened.
TEST_F(GameFixture, startWithAFailingKnockAtTheDarkDoorResetsNothing) {
    s.QuestStage = 3;
    s.timeLeft = 17;
    placeHero(535, row::kGround);
    sound.failing = {Cue::DarkDoor};
    EXPECT_THROW(game.Label1Click(), CueError);
    EXPECT_EQ(s.heroX, 540) << "the push happens before the cue";
    EXPECT_EQ(s.QuestStage, 3);
    EXPECT_EQ(s.timeLeft, 17);
    EXPECT_EQ(s.startColour, StartColour::WindowText);
}

// The hero is put back to 350 before the cue; the red label would come after it.
TEST_F(GameFixture, aCongratulationWithAFailingCueStillStopsTheHero) {
    s.shown[index(ImageKoniec)] = true;
    placeHero(350, row::kGround);
    sound.failing = {Cue::Congratulation};
    pressExpectingCueError(kRight);
    EXPECT_EQ(s.heroX, 350);
    EXPECT_EQ(s.startColour, StartColour::WindowText);
}

// Starts each test just after a failed late ending: 299 ticks leave 1 second, and the 300th asks
// for the boss cue and throws. The list is cleared so that the tests see only later requests.
class FailingLateEnding : public GameFixture {
protected:
    void SetUp() override {
        sound.failing = {Cue::Boss};
        for (int i = 0; i < 299; ++i)
            game.Timer1Timer();
        EXPECT_THROW(game.Timer1Timer(), CueError);
        sound.cues.clear();
    }
};

// The boss replaces the house and hero before the cue. The text, the red label and the refill to
// 10 follow it, so the bar stays at 0.
TEST_F(FailingLateEnding, showsTheBossButLeavesTheTextColourAndAnEmptyBar) {
    EXPECT_TRUE(shown(ImageBoss));
    EXPECT_FALSE(shown(ImageDom));
    EXPECT_FALSE(shown(ImageKuz));
    EXPECT_EQ(s.timeLeft, 0);
    EXPECT_EQ(s.statusText, rules::kOpeningText);
    EXPECT_EQ(s.startColour, StartColour::WindowText);
}

// An empty bar does not ask for the cue on every tick: nine pass in silence and the tenth tries
// again.
TEST_F(FailingLateEnding, keepsTheBarAtZeroAndRetriesOnlyEveryTenTicks) {
    for (int i = 0; i < 9; ++i)
        game.Timer1Timer();
    EXPECT_TRUE(sound.cues.empty()) << "no error every second";
    EXPECT_EQ(s.timeLeft, 0);
    EXPECT_THROW(game.Timer1Timer(), CueError);
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::Boss});
    EXPECT_EQ(s.timeLeft, 0);
}

// The retry falls on the tenth tick, and once it succeeds the skipped steps run: the bar goes to
// 10 and the label turns red.
TEST_F(FailingLateEnding, comesToItsEndOnceTheCuePlaysAgain) {
    sound.failing.clear();
    for (int i = 0; i < 10; ++i)
        game.Timer1Timer();
    EXPECT_EQ(s.timeLeft, 10);
    EXPECT_EQ(s.startColour, StartColour::Red);
}

// START also has to end the wait for the next retry, so the first tick counts down from 300 as
// usual.
TEST_F(FailingLateEnding, isClearedByStart) {
    sound.failing.clear();
    game.Label1Click();
    game.Timer1Timer();
    EXPECT_EQ(s.timeLeft, 299);
}

} // namespace
} // namespace mrkuz::test
