/*
 * Tests what each place in the house does when the hero steps onto it and when Use is pressed
 * there. The Visit table walks one step onto a hotspot and then presses Space, checking sounds,
 * text, stage and pictures after each. The Bound table calls the hotspot methods directly to pin
 * down the last x that answers and the first that does not. The single tests that follow cover
 * what the tables leave out: overlapping places, Use offered earlier or elsewhere, the dark and
 * the lit bathroom, and stages at which a place stays silent. The tests work on the fixture's
 * state s and read the sounds from sound.cues, which grows until a test clears it.
 */
#include "GameFixture.h"

#include <optional>
#include <vector>

namespace mrkuz::test {
namespace {

using enum Obj;
using namespace key;
// Short row names keep the tables below readable; placeHero takes them as the hero's top.
constexpr int G = row::kGround, F = row::kFirstFloor, S = row::kSecondFloor, T = row::kTop;

// A hotspot visited as a player does: one step onto it, then Space.
struct Visit {
    // Every field has a default, so a row names only what matters to it. Designated initialisers
    // must follow the order of declaration, so a new field has to be placed with that in mind.
    const char* what{};
    int stage{};
    int top{};
    // A step is 10 wide and the bounds are strict: for the diskette 652 leads to 662, past 660,
    // and for the lamp 209 leads to 199, below 200.
    int fromX{}; // one step of `walkKey` from here lands on the hotspot
    int walkKey{};
    std::vector<Obj> showBefore{};
    // Stored the other way round from BathroomDark, so that a row that says nothing gets a dark
    // bathroom.
    bool bathroomLit = false;
    // after the step
    std::vector<Cue> approachCues{};
    const char* approachText = nullptr; // nullptr: the text stays as it was
    // Left out, this expects stage 0, so a row for a later stage must give it even when the step
    // changes nothing.
    int approachStage{};
    std::vector<Obj> approachShows{};
    // after Space
    std::vector<Cue> useCues{};
    // Unlike approachText, this has no meaning for nullptr: it is compared with the text directly,
    // so each row must give it, even where Space leaves the text alone, as in the bathroom.
    const char* useText = nullptr;
    int useStage{};
    std::vector<Obj> useShows{};
    std::vector<Obj> useHides{};
    // Set together with item; without a slot the picture check is skipped, as for the diskette put
    // into the computer.
    std::optional<Obj> slot{}; // the slot that receives the item's picture
    std::optional<Obj> item{};
};

// Makes a failing row print its description in place of raw bytes.
void PrintTo(const Visit& v, std::ostream* os) {
    *os << v.what;
}

class HotspotVisit : public GameFixture, public ::testing::WithParamInterface<Visit> {};

TEST_P(HotspotVisit, offersUseOnTheStepAndDoesItsWorkOnSpace) {
    const Visit& v = GetParam();
    // The stage is set by hand, so a row does not depend on the ones before it and can run alone.
    s.QuestStage = v.stage;
    s.BathroomDark = !v.bathroomLit;
    for (Obj o : v.showBefore)
        s.shown[index(o)] = true;
    placeHero(v.fromX, v.top);
    // Kept from before the step, for the rows in which the approach must not touch the text.
    const std::string before = s.statusText;

    press(v.walkKey);
    // The whole list is compared, so an extra sound from a neighbouring hotspot fails the row as
    // well.
    EXPECT_EQ(sound.cues, v.approachCues);
    // Holds for every row, so a place that offers no Use, such as the front door at stage 9, needs
    // a test of its own.
    EXPECT_TRUE(s.useEnabled);
    EXPECT_EQ(s.statusText, v.approachText ? v.approachText : before);
    EXPECT_EQ(s.QuestStage, v.approachStage);
    for (Obj o : v.approachShows)
        EXPECT_TRUE(shown(o)) << nameOf(o);

    // From here on the list holds only what Space causes.
    sound.cues.clear();
    press(kSpace);
    EXPECT_EQ(sound.cues, v.useCues);
    EXPECT_EQ(s.statusText, v.useText);
    EXPECT_EQ(s.QuestStage, v.useStage);
    // A Use that did its work withdraws the offer, so a second Space cannot be taken for a new
    // one.
    EXPECT_FALSE(s.useEnabled);
    for (Obj o : v.useShows)
        EXPECT_TRUE(shown(o)) << nameOf(o);
    for (Obj o : v.useHides)
        EXPECT_FALSE(shown(o)) << nameOf(o);
    if (v.slot) {
        // The slot must show this very item, not merely be visible; useShows checks its visibility
        // separately.
        EXPECT_EQ(s.pictureOf[index(*v.slot)], v.item);
    }
}

// The rows follow the quest from stage 0 to 14, with the bomb last. Some places do part of their
// work on the step alone: the bathroom moves stage 4 to 5 and the front door 13 to 14, and Space
// then leaves the stage as it is. The front door starts at 105 to land on 95, below its bound of
// 100 but clear of the bomb's 70. The bomb row lands on 65, inside both, and at stage 7 the bomb
// alone is heard.
INSTANTIATE_TEST_SUITE_P(
    EveryHotspot, HotspotVisit,
    ::testing::Values(Visit{.what = "the diskette on the chest of drawers",
                            .stage = 0,
                            .top = G,
                            .fromX = 652,
                            .walkKey = kRight,
                            .showBefore = {ImageDisk},
                            .approachStage = 0,
                            .useCues = {Cue::DiskTaken},
                            .useText = "Do czego może się przydać ta dyskietka ?",
                            .useStage = 1,
                            .useShows = {ImageTemp},
                            .useHides = {ImageDisk},
                            .slot = ImageTemp,
                            .item = ImageDisk},
                      Visit{.what = "the diskette into the computer",
                            .stage = 1,
                            .top = S,
                            .fromX = 652,
                            .walkKey = kRight,
                            .approachStage = 1,
                            .useCues = {Cue::ComputerWorks},
                            .useText = "To działa !, Tylko co oznaczają te polecenia ?",
                            .useStage = 2,
                            .useShows = {ImageList, ImageEkran}},
                      Visit{.what = "the letter on the dressing table",
                            .stage = 2,
                            .top = T,
                            .fromX = 171,
                            .walkKey = kRight,
                            .showBefore = {ImageList},
                            .approachStage = 2,
                            .useCues = {Cue::LetterRead},
                            .useText = "To chyba od mojej żony, ciekawe co ona chce ?",
                            .useStage = 3,
                            .useShows = {ImageTemp2, ImageLamp},
                            .useHides = {ImageList},
                            .slot = ImageTemp2,
                            .item = ImageList},
                      Visit{.what = "the lamp on the kitchen cupboard",
                            .stage = 3,
                            .top = F,
                            .fromX = 209,
                            .walkKey = kLeft,
                            .showBefore = {ImageLamp},
                            .approachStage = 3,
                            .useCues = {Cue::LampTaken},
                            .useText = "To jest pewnie to czego szukałem.",
                            .useStage = 4,
                            .useShows = {ImageTemp3},
                            .useHides = {ImageLamp},
                            .slot = ImageTemp3,
                            .item = ImageLamp},
                      Visit{.what = "the bathroom, lit, entered walking left and left by Use",
                            .stage = 4,
                            .top = G,
                            .fromX = 541,
                            .walkKey = kLeft,
                            .bathroomLit = true,
                            .approachCues = {Cue::Washed},
                            .approachText = "Po porannej toalecie od razu lepiej się czuję",
                            .approachStage = 5,
                            .approachShows = {ImageWC, ImageKlop},
                            .useText = "Po porannej toalecie od razu lepiej się czuję",
                            .useStage = 5,
                            .useShows = {ImageDom, ImageKuz, ImageBomb1, ImageClock},
                            .useHides = {ImageWC}},
                      Visit{.what = "the clock on the mantelpiece",
                            .stage = 5,
                            .top = S,
                            .fromX = 399,
                            .walkKey = kLeft,
                            .showBefore = {ImageClock},
                            .bathroomLit = true,
                            .approachStage = 5,
                            .useCues = {Cue::ClockTaken},
                            .useText = "Pora na śniadanie !",
                            .useStage = 6,
                            .useShows = {ImageTemp4},
                            .useHides = {ImageClock},
                            .slot = ImageTemp4,
                            .item = ImageClock},
                      Visit{.what = "the kitchen table asking for the kettle",
                            .stage = 6,
                            .top = F,
                            .fromX = 211,
                            .walkKey = kRight,
                            .bathroomLit = true,
                            .approachText = "Co by tu dzisiaj zjeść ?",
                            .approachStage = 6,
                            .useCues = {Cue::KettleWanted},
                            .useText = "Gdzie jest ten czajnik ?",
                            .useStage = 7,
                            .useShows = {ImageCzajnik}},
                      Visit{.what = "the kettle on the chair",
                            .stage = 7,
                            .top = F,
                            .fromX = 631,
                            .walkKey = kRight,
                            .showBefore = {ImageCzajnik},
                            .bathroomLit = true,
                            .approachStage = 7,
                            .useCues = {Cue::KettleFound},
                            .useText = "Czy ja zawsze, wszystkiego muszę szukać ?",
                            .useStage = 8,
                            .useShows = {ImageTemp5},
                            .useHides = {ImageCzajnik},
                            .slot = ImageTemp5,
                            .item = ImageCzajnik},
                      Visit{.what = "breakfast at the kitchen table",
                            .stage = 8,
                            .top = F,
                            .fromX = 329,
                            .walkKey = kLeft,
                            .bathroomLit = true,
                            .approachCues = {Cue::BreakfastServed},
                            .approachText = "Wygląda smakowicie, a jak smakuje ?",
                            .approachStage = 8,
                            .approachShows = {ImageDanie},
                            .useCues = {Cue::BreakfastEaten},
                            .useText = "Jakie dobre śniadanko !, Ale Już pora do pracy !",
                            .useStage = 9,
                            .useShows = {ImageBreakfast},
                            .useHides = {ImageDanie}},
                      Visit{.what = "the umbrella under the roof",
                            .stage = 10,
                            .top = T,
                            .fromX = 651,
                            .walkKey = kRight,
                            .showBefore = {ImageParasol},
                            .bathroomLit = true,
                            .approachStage = 10,
                            .useCues = {Cue::UmbrellaTaken},
                            .useText = "Jeszcze tylko ta walizka . . .",
                            .useStage = 11,
                            .useShows = {ImageTemp6},
                            .useHides = {ImageParasol},
                            .slot = ImageTemp6,
                            .item = ImageParasol},
                      Visit{.what = "the briefcase, found only by walking up to it",
                            .stage = 11,
                            .top = G,
                            .fromX = 281,
                            .walkKey = kRight,
                            .bathroomLit = true,
                            .approachStage = 11,
                            .approachShows = {ImageTeczka},
                            .useCues = {Cue::BriefcaseTaken},
                            .useText = "Już najwyższa pora wyjść z domu !",
                            .useStage = 12,
                            .useShows = {ImageTemp7, ImageKey},
                            .useHides = {ImageTeczka},
                            .slot = ImageTemp7,
                            .item = ImageTeczka},
                      Visit{.what = "the key on the bookcase",
                            .stage = 12,
                            .top = S,
                            .fromX = 109,
                            .walkKey = kLeft,
                            .showBefore = {ImageKey},
                            .bathroomLit = true,
                            .approachStage = 12,
                            .useCues = {Cue::KeyTaken},
                            .useText = "Kto tak schował ten klucz ?",
                            .useStage = 13,
                            .useShows = {ImageTemp8},
                            .useHides = {ImageKey},
                            .slot = ImageTemp8,
                            .item = ImageKey},
                      Visit{.what = "the front door with everything packed",
                            .stage = 13,
                            .top = G,
                            .fromX = 105,
                            .walkKey = kLeft,
                            .showBefore = {ImageBomb1},
                            .bathroomLit = true,
                            .approachCues = {Cue::AllPacked},
                            .approachText = "No to mam już wszystko . . .",
                            .approachStage = 14,
                            .useCues = {Cue::GameWon},
                            .useText = "Zdążyłęś ! Koniec Gry.",
                            .useStage = 14,
                            .useShows = {ImageKoniec},
                            .useHides = {ImageDom, ImageBomb1}},
                      Visit{.what = "the bomb by the front door",
                            .stage = 7,
                            .top = G,
                            .fromX = 75,
                            .walkKey = kLeft,
                            .showBefore = {ImageBomb1},
                            .bathroomLit = true,
                            .approachCues = {Cue::BombNoticed},
                            .approachText = "Skąt to się wzięło ?",
                            .approachStage = 7,
                            .useCues = {Cue::Explosion},
                            .useText = "Nie cierpię takich prezentów !",
                            .useStage = 7,
                            .useShows = {ImageBomb2, ImageDead},
                            .useHides = {ImageBomb1, ImageKuz}}));

// Each hotspot answers strictly inside its bounds.
struct Bound {
    const char* what;
    // A pointer to the hotspot's own method, so that no other place can answer in its stead, as
    // could happen with a key press.
    void (Game::*spot)(bool);
    // The stage at which the place has something to offer; at another one it could stay silent
    // even inside its bounds.
    int stage;
    int top;
    // The last x that answers, one pixel away from outside.
    int inside;
    int outside;
};

void PrintTo(const Bound& b, std::ostream* os) {
    *os << b.what;
}

class HotspotBounds : public GameFixture, public ::testing::WithParamInterface<Bound> {};

TEST_P(HotspotBounds, areStrict) {
    const Bound& b = GetParam();
    s.QuestStage = b.stage;
    // The diskette answers only while its picture is shown, so it is put up here; the other rows
    // get their offer without this test setting a picture for them.
    s.shown[index(ImageDisk)] = true;
    // Outside has to come first: walking away does not withdraw an offer of Use, so after the
    // inside call the flag would still be set and the check would prove nothing.
    placeHero(b.outside, b.top);
    (game.*b.spot)(false);
    EXPECT_FALSE(s.useEnabled) << "at " << b.outside;
    placeHero(b.inside, b.top);
    (game.*b.spot)(false);
    EXPECT_TRUE(s.useEnabled) << "at " << b.inside;
}

// Places at an end of a row have one bound, since the hero's limits of 30 and 671 close the other
// side. The rest have a row for each side. The narrowest is the briefcase, answering from 291 to
// 309: that is wider than a step of 10, so a hero walking past cannot jump over it. Coming from
// 282 he lands on 292 and then on 302.
INSTANTIATE_TEST_SUITE_P(
    EveryPlace, HotspotBounds,
    ::testing::Values(Bound{"computer above 660", &Game::ComputerSpot, 1, S, 661, 660},
                      Bound{"diskette above 660", &Game::DiskSpot, 0, G, 661, 660},
                      Bound{"letter above 180", &Game::LetterSpot, 2, T, 181, 180},
                      Bound{"letter below 230", &Game::LetterSpot, 2, T, 229, 230},
                      Bound{"lamp above 160", &Game::LampSpot, 3, F, 161, 160},
                      Bound{"lamp below 200", &Game::LampSpot, 3, F, 199, 200},
                      Bound{"bomb below 70", &Game::BombSpot, 5, G, 69, 70},
                      Bound{"clock above 350", &Game::ClockSpot, 5, S, 351, 350},
                      Bound{"clock below 390", &Game::ClockSpot, 5, S, 389, 390},
                      Bound{"kitchen above 220", &Game::KitchenSpot, 6, F, 221, 220},
                      Bound{"kitchen below 320", &Game::KitchenSpot, 6, F, 319, 320},
                      Bound{"kettle above 640", &Game::KettleSpot, 7, F, 641, 640},
                      Bound{"front door below 100", &Game::FrontDoorSpot, 13, G, 99, 100},
                      Bound{"umbrella above 660", &Game::UmbrellaSpot, 10, T, 661, 660},
                      Bound{"briefcase above 290", &Game::BriefcaseSpot, 11, G, 291, 290},
                      Bound{"briefcase below 310", &Game::BriefcaseSpot, 11, G, 309, 310},
                      Bound{"key below 100", &Game::KeySpot, 12, S, 99, 100}));

TEST_F(GameFixture, aHotspotAnswersOnlyOnItsOwnRow) {
    // At stage 12 the key is waiting on the second floor, so x = 50 would answer there; only the
    // row is wrong in this loop.
    s.QuestStage = 12;
    for (int top : {G, F, T}) {
        placeHero(50, top);
        // Called directly because a real step at 50 on the ground would also meet the bomb and the
        // front door.
        game.KeySpot(false);
    }
    EXPECT_FALSE(s.useEnabled);
}

TEST_F(GameFixture, theHintRepeatsAtEveryVisitAndUseAtStageZero) {
    placeHero(661, S);
    game.ComputerSpot(false);
    // The picture is taken down again so that its return can only be the work of the second hint.
    s.shown[index(ImageDisk)] = false;
    // Switched on by hand, because the hint does not offer Use; the last check then shows that the
    // hint does not take it away either.
    s.useEnabled = true;
    game.UseClick();
    EXPECT_EQ(sound.cues, (std::vector<Cue>{Cue::Hint, Cue::Hint}));
    EXPECT_EQ(s.statusText, "Nareście jakaś wskazówka !");
    EXPECT_TRUE(shown(ImageDisk));
    EXPECT_TRUE(s.useEnabled) << "the hint neither offers nor withdraws Use";
}

TEST_F(GameFixture, theDisketteCannotBeTakenBeforeTheHintHasShownIt) {
    placeHero(652, G);
    // The step ends at 662, well inside the diskette's bounds, so the hidden picture is the one
    // thing that keeps it from answering.
    press(kRight);
    EXPECT_FALSE(s.useEnabled);
    // Forced on, so that a missing offer cannot be the reason why Space does nothing.
    s.useEnabled = true;
    press(kSpace);
    EXPECT_EQ(s.QuestStage, 0);
    EXPECT_TRUE(sound.cues.empty());
}

TEST_F(GameFixture, theFrontDoorAtStageNineNeedsNoUseAndLeavesUseAsItWas) {
    s.QuestStage = 9;
    placeHero(105, G);
    // Ends at 95, inside the front door's strip but outside the bomb's, so the single sound
    // expected below is the door's.
    press(kLeft);
    EXPECT_EQ(s.QuestStage, 10);
    EXPECT_TRUE(shown(ImageParasol));
    // The door asks for the things that are missing and shows the umbrella in the same step, which
    // is why the goal of stage 9 needs no Space.
    EXPECT_EQ(s.statusText, "Gdzie moja walizka i parasol ? Muszę poszukać !");
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::ThingsMissing});
    EXPECT_FALSE(s.useEnabled);
}

TEST_F(GameFixture, atStageTwelveAStepBelowSeventyMeetsTheBombThenTheLockedDoor) {
    s.QuestStage = 12;
    s.shown[index(ImageBomb1)] = true;
    placeHero(75, G);
    // Lands on 65, below both 70 and 100, so both places answer to one step.
    press(kLeft);
    // The order matters: the bomb speaks first and the door second, so the door's text is the one
    // left standing, while the bomb's offer of Use survives it.
    EXPECT_EQ(sound.cues, (std::vector<Cue>{Cue::BombNoticed, Cue::NoKey}));
    EXPECT_EQ(s.statusText, "O jej !  Nie mam klucza !");
    EXPECT_TRUE(s.useEnabled);
    press(kSpace);
    EXPECT_TRUE(shown(ImageDead)) << "the Use offered by the bomb sets it off";
    // The locked door has no Use of its own at this stage, so Space goes to the bomb and the quest
    // stays where it was.
    EXPECT_EQ(s.QuestStage, 12);
}

TEST_F(GameFixture, theBombNoLongerAnswersAtStageFourteen) {
    s.QuestStage = 14;
    placeHero(75, G);
    // At 65 the hero is within the bomb's bounds, so its silence comes from the stage and not from
    // the place.
    press(kLeft);
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::AllPacked}) << "only the front door answers";
}

TEST_F(GameFixture, afterTheBombTheHiddenHeroCanSetItOffAgain) {
    s.QuestStage = 6;
    placeHero(65, G);
    // The hero was placed and did not step, so nothing has offered Use yet; it is switched on here
    // to let Space set off the bomb.
    s.useEnabled = true;
    press(kSpace);
    // The timer runs between the two explosions, so that the values checked at the end can be put
    // down to the second one.
    for (int i = 0; i < 4; ++i)
        game.Timer1Timer();
    // A step out to 75 and one back to 65 visit the bomb's place anew, and that visit has to offer
    // Use again.
    press(kRight);
    press(kLeft);
    EXPECT_TRUE(s.useEnabled);
    press(kSpace);
    EXPECT_EQ(s.timeLeft, 10);
    EXPECT_EQ(s.startColour, StartColour::Green);
}

TEST_F(GameFixture, aDarkBathroomDoorPushesTheHeroBackTo540) {
    placeHero(541, G);
    // The step first reaches 531, where the door answers, and the door then sets him back to 540.
    // The expected 540 is therefore no result of walking.
    press(kLeft);
    EXPECT_EQ(s.heroX, 540);
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::DarkDoor});
    EXPECT_EQ(s.statusText, "Tu jest ciemno, nie mogę wejść !");
    EXPECT_FALSE(shown(ImageWC));
}

TEST_F(GameFixture, aUseAtTheDarkDoorPushesTheHeroOutToo) {
    placeHero(535, row::kFirstFloor);
    // Arriving by lift makes no sound: the one cue expected below belongs to the Space that
    // follows.
    press(kDown); // the lift brings him onto the door
    // The arrival makes no offer here, so Use is switched on by hand.
    s.useEnabled = true;
    press(kSpace);
    EXPECT_EQ(s.heroX, 540);
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::DarkDoor});
}

TEST_F(GameFixture, aUseInsideTheBathroomOnlyLeavesIt) {
    s.QuestStage = 4;
    s.BathroomDark = false;
    // One step to 531 enters the bathroom, and at stage 4 that also washes the hero.
    placeHero(541, G);
    press(kLeft);
    // From 531, 47 steps lead to 61. With 46 he would stand at 71, just outside the bomb's bound
    // of 70, and the test would prove nothing.
    press(kLeft, 47); // the hidden hero walks to the bomb's place
    // Stage 7 is one at which the bomb is known to explode on Use, so only the open bathroom can
    // hold it back.
    s.QuestStage = 7;
    sound.cues.clear();
    press(kSpace);
    EXPECT_FALSE(shown(ImageWC));
    // Leaving places the hero at 550 wherever the hidden walk had taken him, well away from the
    // bomb.
    EXPECT_EQ(s.heroX, 550);
    EXPECT_TRUE(sound.cues.empty());
    EXPECT_FALSE(shown(ImageDead));
}

TEST_F(GameFixture, enteringTheBathroomAgainLeavesTheStageAndLeavingIt) {
    // Past stage 4 the bathroom still opens, but there is no washing left to do, so the stage must
    // not fall back to 5.
    s.QuestStage = 8;
    s.BathroomDark = false;
    placeHero(541, G);
    press(kLeft);
    EXPECT_TRUE(shown(ImageWC));
    EXPECT_EQ(s.QuestStage, 8);
    press(kSpace);
    // The clock comes out with the hero only while it is still wanted, as at stage 5; at stage 8
    // it has long been taken.
    EXPECT_FALSE(shown(ImageClock));
    EXPECT_TRUE(shown(ImageBomb1)) << "leaving always brings the bomb back";
}

TEST_F(GameFixture, aUseAfterWalkingAwayDoesNothingAndKeepsUseOffered) {
    s.QuestStage = 2;
    placeHero(171, T);
    // Reaches 181, inside the letter's strip of 181 to 229, which offers Use.
    press(kRight);
    // Ten more steps lead to 281, beyond the strip, but the offer stays, so Space has to check the
    // place again by itself.
    press(kRight, 10);
    press(kSpace);
    EXPECT_EQ(s.QuestStage, 2);
    EXPECT_TRUE(s.useEnabled);
    // Covers the steps as well as the Space, since the letter makes no sound when approached.
    EXPECT_TRUE(sound.cues.empty());
}

TEST_F(GameFixture, theKitchenTableDoesNothingAtStageSeven) {
    s.QuestStage = 7;
    placeHero(211, F);
    // At 221 the hero is at the table, which has something to say at stages 6 and 8; in between,
    // the kettle has to be found first.
    press(kRight);
    EXPECT_FALSE(s.useEnabled);
    // The opening text is still there, so the table did not speak even without offering Use.
    EXPECT_EQ(s.statusText, rules::kOpeningText);
}

} // namespace
} // namespace mrkuz::test
