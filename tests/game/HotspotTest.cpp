#include "GameFixture.h"

#include <optional>
#include <vector>

namespace mrkuz::test {
namespace {

using enum Obj;
using namespace key;
constexpr int G = row::kGround, F = row::kFirstFloor, S = row::kSecondFloor, T = row::kTop;

// A hotspot visited as a player does: one step onto it, then Space.
struct Visit {
    const char* what;
    int stage;
    int top;
    int fromX; // one step of `walkKey` from here lands on the hotspot
    int walkKey;
    std::vector<Obj> showBefore;
    bool bathroomLit;
    // after the step
    std::vector<int> approachCues;
    const char* approachText; // nullptr: the text stays as it was
    int approachStage;
    std::vector<Obj> approachShows;
    // after Space
    std::vector<int> useCues;
    const char* useText;
    int useStage;
    std::vector<Obj> useShows;
    std::vector<Obj> useHides;
    std::optional<Obj> slot; // the slot that receives the item's picture
    std::optional<Obj> item;
};

void PrintTo(const Visit& v, std::ostream* os) {
    *os << v.what;
}

class HotspotVisit : public GameFixture, public ::testing::WithParamInterface<Visit> {};

TEST_P(HotspotVisit, offersUseOnTheStepAndDoesItsWorkOnSpace) {
    const Visit& v = GetParam();
    s.QuestStage = v.stage;
    s.BathroomDark = !v.bathroomLit;
    for (Obj o : v.showBefore)
        s.shown[index(o)] = true;
    placeHero(v.fromX, v.top);
    const std::string before = s.statusText;

    press(v.walkKey);
    EXPECT_EQ(sound.cueNumbers(), v.approachCues);
    EXPECT_TRUE(s.useEnabled);
    EXPECT_EQ(s.statusText, v.approachText ? v.approachText : before);
    EXPECT_EQ(s.QuestStage, v.approachStage);
    for (Obj o : v.approachShows)
        EXPECT_TRUE(shown(o)) << nameOf(o);

    sound.cues.clear();
    press(kSpace);
    EXPECT_EQ(sound.cueNumbers(), v.useCues);
    EXPECT_EQ(s.statusText, v.useText);
    EXPECT_EQ(s.QuestStage, v.useStage);
    EXPECT_FALSE(s.useEnabled);
    for (Obj o : v.useShows)
        EXPECT_TRUE(shown(o)) << nameOf(o);
    for (Obj o : v.useHides)
        EXPECT_FALSE(shown(o)) << nameOf(o);
    if (v.slot) {
        EXPECT_EQ(s.pictureOf[index(*v.slot)], v.item);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryHotspot, HotspotVisit,
    ::testing::Values(Visit{"the diskette on the chest of drawers",
                            0,
                            G,
                            652,
                            kRight,
                            {ImageDisk},
                            false,
                            {},
                            nullptr,
                            0,
                            {},
                            {2},
                            "Do czego może się przydać ta dyskietka ?",
                            1,
                            {ImageTemp},
                            {ImageDisk},
                            ImageTemp,
                            ImageDisk},
                      Visit{"the diskette into the computer",
                            1,
                            S,
                            652,
                            kRight,
                            {},
                            false,
                            {},
                            nullptr,
                            1,
                            {},
                            {3},
                            "To działa !, Tylko co oznaczają te polecenia ?",
                            2,
                            {ImageList, ImageEkran},
                            {},
                            std::nullopt,
                            std::nullopt},
                      Visit{"the letter on the dressing table",
                            2,
                            T,
                            171,
                            kRight,
                            {ImageList},
                            false,
                            {},
                            nullptr,
                            2,
                            {},
                            {4},
                            "To chyba od mojej żony, ciekawe co ona chce ?",
                            3,
                            {ImageTemp2, ImageLamp},
                            {ImageList},
                            ImageTemp2,
                            ImageList},
                      Visit{"the lamp on the kitchen cupboard",
                            3,
                            F,
                            209,
                            kLeft,
                            {ImageLamp},
                            false,
                            {},
                            nullptr,
                            3,
                            {},
                            {5},
                            "To jest pewnie to czego szukałem.",
                            4,
                            {ImageTemp3},
                            {ImageLamp},
                            ImageTemp3,
                            ImageLamp},
                      Visit{"the bathroom, lit, entered walking left and left by Use",
                            4,
                            G,
                            541,
                            kLeft,
                            {},
                            true,
                            {6},
                            "Po porannej toalecie od razu lepiej się czuję",
                            5,
                            {ImageWC, ImageKlop},
                            {},
                            "Po porannej toalecie od razu lepiej się czuję",
                            5,
                            {ImageDom, ImageKuz, ImageBomb1, ImageClock},
                            {ImageWC},
                            std::nullopt,
                            std::nullopt},
                      Visit{"the clock on the mantelpiece",
                            5,
                            S,
                            399,
                            kLeft,
                            {ImageClock},
                            true,
                            {},
                            nullptr,
                            5,
                            {},
                            {8},
                            "Pora na śniadanie !",
                            6,
                            {ImageTemp4},
                            {ImageClock},
                            ImageTemp4,
                            ImageClock},
                      Visit{"the kitchen table asking for the kettle",
                            6,
                            F,
                            211,
                            kRight,
                            {},
                            true,
                            {},
                            "Co by tu dzisiaj zjeść ?",
                            6,
                            {},
                            {11},
                            "Gdzie jest ten czajnik ?",
                            7,
                            {ImageCzajnik},
                            {},
                            std::nullopt,
                            std::nullopt},
                      Visit{"the kettle on the chair",
                            7,
                            F,
                            631,
                            kRight,
                            {ImageCzajnik},
                            true,
                            {},
                            nullptr,
                            7,
                            {},
                            {12},
                            "Czy ja zawsze, wszystkiego muszę szukać ?",
                            8,
                            {ImageTemp5},
                            {ImageCzajnik},
                            ImageTemp5,
                            ImageCzajnik},
                      Visit{"breakfast at the kitchen table",
                            8,
                            F,
                            329,
                            kLeft,
                            {},
                            true,
                            {10},
                            "Wygląda smakowicie, a jak smakuje ?",
                            8,
                            {ImageDanie},
                            {13},
                            "Jakie dobre śniadanko !, Ale Już pora do pracy !",
                            9,
                            {ImageBreakfast},
                            {ImageDanie},
                            std::nullopt,
                            std::nullopt},
                      Visit{"the umbrella under the roof",
                            10,
                            T,
                            651,
                            kRight,
                            {ImageParasol},
                            true,
                            {},
                            nullptr,
                            10,
                            {},
                            {19},
                            "Jeszcze tylko ta walizka . . .",
                            11,
                            {ImageTemp6},
                            {ImageParasol},
                            ImageTemp6,
                            ImageParasol},
                      Visit{"the briefcase, found only by walking up to it",
                            11,
                            G,
                            281,
                            kRight,
                            {},
                            true,
                            {},
                            nullptr,
                            11,
                            {ImageTeczka},
                            {16},
                            "Już najwyższa pora wyjść z domu !",
                            12,
                            {ImageTemp7, ImageKey},
                            {ImageTeczka},
                            ImageTemp7,
                            ImageTeczka},
                      Visit{"the key on the bookcase",
                            12,
                            S,
                            109,
                            kLeft,
                            {ImageKey},
                            true,
                            {},
                            nullptr,
                            12,
                            {},
                            {18},
                            "Kto tak schował ten klucz ?",
                            13,
                            {ImageTemp8},
                            {ImageKey},
                            ImageTemp8,
                            ImageKey},
                      Visit{"the front door with everything packed",
                            13,
                            G,
                            105,
                            kLeft,
                            {ImageBomb1},
                            true,
                            {15},
                            "No to mam już wszystko . . .",
                            14,
                            {},
                            {0},
                            "Zdążyłęś ! Koniec Gry.",
                            14,
                            {ImageKoniec},
                            {ImageDom, ImageBomb1},
                            std::nullopt,
                            std::nullopt},
                      Visit{"the bomb by the front door",
                            7,
                            G,
                            75,
                            kLeft,
                            {ImageBomb1},
                            true,
                            {9},
                            "Skąt to się wzięło ?",
                            7,
                            {},
                            {22},
                            "Nie cierpię takich prezentów !",
                            7,
                            {ImageBomb2, ImageDead},
                            {ImageBomb1, ImageKuz},
                            std::nullopt,
                            std::nullopt}));

// Each hotspot answers strictly inside its bounds.
struct Bound {
    const char* what;
    void (Game::*spot)(bool);
    int stage;
    int top;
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
    s.shown[index(ImageDisk)] = true;
    placeHero(b.outside, b.top);
    (game.*b.spot)(false);
    EXPECT_FALSE(s.useEnabled) << "at " << b.outside;
    placeHero(b.inside, b.top);
    (game.*b.spot)(false);
    EXPECT_TRUE(s.useEnabled) << "at " << b.inside;
}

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
    s.QuestStage = 12;
    for (int top : {G, F, T}) {
        placeHero(50, top);
        game.KeySpot(false);
    }
    EXPECT_FALSE(s.useEnabled);
}

TEST_F(GameFixture, theHintRepeatsAtEveryVisitAndUseAtStageZero) {
    placeHero(661, S);
    game.ComputerSpot(false);
    s.shown[index(ImageDisk)] = false;
    s.useEnabled = true;
    game.UseClick();
    EXPECT_EQ(sound.cues, (std::vector<Cue>{Cue::Hint, Cue::Hint}));
    EXPECT_EQ(s.statusText, "Nareście jakaś wskazówka !");
    EXPECT_TRUE(shown(ImageDisk));
    EXPECT_TRUE(s.useEnabled) << "the hint neither offers nor withdraws Use";
}

TEST_F(GameFixture, theDisketteCannotBeTakenBeforeTheHintHasShownIt) {
    placeHero(652, G);
    press(kRight);
    EXPECT_FALSE(s.useEnabled);
    s.useEnabled = true;
    press(kSpace);
    EXPECT_EQ(s.QuestStage, 0);
    EXPECT_TRUE(sound.cues.empty());
}

TEST_F(GameFixture, theFrontDoorAtStageNineNeedsNoUseAndLeavesUseAsItWas) {
    s.QuestStage = 9;
    placeHero(105, G);
    press(kLeft);
    EXPECT_EQ(s.QuestStage, 10);
    EXPECT_TRUE(shown(ImageParasol));
    EXPECT_EQ(s.statusText, "Gdzie moja walizka i parasol ? Muszę poszukać !");
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::ThingsMissing});
    EXPECT_FALSE(s.useEnabled);
}

TEST_F(GameFixture, atStageTwelveAStepBelowSeventyMeetsTheBombThenTheLockedDoor) {
    s.QuestStage = 12;
    s.shown[index(ImageBomb1)] = true;
    placeHero(75, G);
    press(kLeft);
    EXPECT_EQ(sound.cues, (std::vector<Cue>{Cue::BombNoticed, Cue::NoKey}));
    EXPECT_EQ(s.statusText, "O jej !  Nie mam klucza !");
    EXPECT_TRUE(s.useEnabled);
    press(kSpace);
    EXPECT_TRUE(shown(ImageDead)) << "the Use offered by the bomb sets it off";
    EXPECT_EQ(s.QuestStage, 12);
}

TEST_F(GameFixture, theBombNoLongerAnswersAtStageFourteen) {
    s.QuestStage = 14;
    placeHero(75, G);
    press(kLeft);
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::AllPacked}) << "only the front door answers";
}

TEST_F(GameFixture, afterTheBombTheHiddenHeroCanSetItOffAgain) {
    s.QuestStage = 6;
    placeHero(65, G);
    s.useEnabled = true;
    press(kSpace);
    for (int i = 0; i < 4; ++i)
        game.Timer1Timer();
    press(kRight);
    press(kLeft);
    EXPECT_TRUE(s.useEnabled);
    press(kSpace);
    EXPECT_EQ(s.timeLeft, 10);
    EXPECT_EQ(s.startColour, StartColour::Green);
}

TEST_F(GameFixture, aDarkBathroomDoorPushesTheHeroBackTo540) {
    placeHero(541, G);
    press(kLeft);
    EXPECT_EQ(s.heroX, 540);
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::DarkDoor});
    EXPECT_EQ(s.statusText, "Tu jest ciemno, nie mogę wejść !");
    EXPECT_FALSE(shown(ImageWC));
}

TEST_F(GameFixture, aUseAtTheDarkDoorPushesTheHeroOutToo) {
    placeHero(535, row::kFirstFloor);
    press(kDown); // the lift brings him onto the door
    s.useEnabled = true;
    press(kSpace);
    EXPECT_EQ(s.heroX, 540);
    EXPECT_EQ(sound.cues, std::vector<Cue>{Cue::DarkDoor});
}

TEST_F(GameFixture, aUseInsideTheBathroomOnlyLeavesIt) {
    s.QuestStage = 4;
    s.BathroomDark = false;
    placeHero(541, G);
    press(kLeft);
    press(kLeft, 47); // the hidden hero walks to the bomb's place
    s.QuestStage = 7;
    sound.cues.clear();
    press(kSpace);
    EXPECT_FALSE(shown(ImageWC));
    EXPECT_EQ(s.heroX, 550);
    EXPECT_TRUE(sound.cues.empty());
    EXPECT_FALSE(shown(ImageDead));
}

TEST_F(GameFixture, enteringTheBathroomAgainLeavesTheStageAndLeavingIt) {
    s.QuestStage = 8;
    s.BathroomDark = false;
    placeHero(541, G);
    press(kLeft);
    EXPECT_TRUE(shown(ImageWC));
    EXPECT_EQ(s.QuestStage, 8);
    press(kSpace);
    EXPECT_FALSE(shown(ImageClock));
    EXPECT_TRUE(shown(ImageBomb1)) << "leaving always brings the bomb back";
}

TEST_F(GameFixture, aUseAfterWalkingAwayDoesNothingAndKeepsUseOffered) {
    s.QuestStage = 2;
    placeHero(171, T);
    press(kRight);
    press(kRight, 10);
    press(kSpace);
    EXPECT_EQ(s.QuestStage, 2);
    EXPECT_TRUE(s.useEnabled);
    EXPECT_TRUE(sound.cues.empty());
}

TEST_F(GameFixture, theKitchenTableDoesNothingAtStageSeven) {
    s.QuestStage = 7;
    placeHero(211, F);
    press(kRight);
    EXPECT_FALSE(s.useEnabled);
    EXPECT_EQ(s.statusText, rules::kOpeningText);
}

} // namespace
} // namespace mrkuz::test
