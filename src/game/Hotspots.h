#pragma once

#include "Places.h"
#include "Steps.h"

#include <array>
#include <climits>
#include <cstddef>
#include <span>
#include <string_view>

namespace mrkuz {

// The stages at which a check acts, both ends included.
struct Stages {
    int first;
    int last;
    constexpr bool contains(int stage) const { return stage >= first && stage <= last; }
};
constexpr Stages at(int stage) {
    return {stage, stage};
}
constexpr Stages from(int stage) {
    return {stage, INT_MAX};
}
constexpr Stages fromTo(int first, int last) {
    return {first, last};
}

// One check of a hotspot: at the given stages (and, for some, only while an
// object is shown) an approach runs `approach` and a use runs `use`.
struct SpotCheck {
    Stages stages;
    Steps approach;
    Steps use;
    std::optional<Obj> onlyWhileShown{};
};

enum class Spot : std::uint8_t;

struct Hotspot {
    Spot spot;
    std::string_view name;
    Place place;
    std::span<const SpotCheck> checks; // run in order, each reading the state anew
};

enum class Spot : std::uint8_t {
    Computer,
    Disk,
    Letter,
    Lamp,
    Bomb,
    Clock,
    Kitchen,
    Kettle,
    FrontDoor,
    Umbrella,
    Briefcase,
    Key,
};

// clang-format off
namespace rules {
using namespace steps;
using enum Obj;

inline constexpr Step kOfferUse[] = {enableUse()};

// The computer: at stage 0 every visit repeats the hint that shows the
// diskette; at stage 1 the diskette goes in and the letter comes out.
inline constexpr Step kHint[] = {
    cue(Cue::Hint),
    text("Nareście jakaś wskazówka !"),
    show(ImageDisk),
};
inline constexpr Step kComputerUse[] = {
    cue(Cue::ComputerWorks),
    text("To działa !, Tylko co oznaczają te polecenia ?"),
    show(ImageList),
    show(ImageEkran),
    disableUse(),
    stage(2),
};
inline constexpr SpotCheck kComputer[] = {
    {at(0), kHint, kHint},
    {at(1), kOfferUse, kComputerUse},
};

inline constexpr Step kDiskUse[] = {
    hide(ImageDisk),
    show(ImageTemp),
    copy(ImageDisk, ImageTemp),
    stage(1),
    cue(Cue::DiskTaken),
    text("Do czego może się przydać ta dyskietka ?"),
    disableUse(),
};
inline constexpr SpotCheck kDisk[] = {{at(0), kOfferUse, kDiskUse, ImageDisk}};

inline constexpr Step kLetterUse[] = {
    cue(Cue::LetterRead),
    text("To chyba od mojej żony, ciekawe co ona chce ?"),
    hide(ImageList),
    show(ImageTemp2),
    copy(ImageList, ImageTemp2),
    stage(3),
    disableUse(),
    show(ImageLamp),
};
inline constexpr SpotCheck kLetter[] = {{at(2), kOfferUse, kLetterUse}};

inline constexpr Step kLampUse[] = {
    cue(Cue::LampTaken),
    text("To jest pewnie to czego szukałem."),
    hide(ImageLamp),
    show(ImageTemp3),
    copy(ImageLamp, ImageTemp3),
    disableUse(),
    stage(4),
    bathroomDark(false),
};
inline constexpr SpotCheck kLamp[] = {{at(3), kOfferUse, kLampUse}};

inline constexpr Step kBombApproach[] = {
    cue(Cue::BombNoticed),
    text("Skąt to się wzięło ?"),
    enableUse(),
};
inline constexpr Step kBombUse[] = {
    hide(ImageBomb1),
    show(ImageBomb2),
    cue(Cue::Explosion),
    text("Nie cierpię takich prezentów !"),
    disableUse(),
    timeLeft(10),
    hide(ImageKuz),
    show(ImageDead),
    startColour(StartColour::Green),
};
inline constexpr SpotCheck kBomb[] = {{fromTo(5, 13), kBombApproach, kBombUse}};

inline constexpr Step kClockUse[] = {
    hide(ImageClock),
    show(ImageTemp4),
    copy(ImageClock, ImageTemp4),
    cue(Cue::ClockTaken),
    text("Pora na śniadanie !"),
    stage(6),
    disableUse(),
};
inline constexpr SpotCheck kClock[] = {{at(5), kOfferUse, kClockUse}};

// The kitchen table first asks for the kettle, then serves breakfast.
inline constexpr Step kWhatToEat[] = {enableUse(), text("Co by tu dzisiaj zjeść ?")};
inline constexpr Step kAskForKettle[] = {
    show(ImageCzajnik),
    cue(Cue::KettleWanted),
    text("Gdzie jest ten czajnik ?"),
    disableUse(),
    stage(7),
};
inline constexpr Step kServeBreakfast[] = {
    enableUse(),
    show(ImageDanie),
    cue(Cue::BreakfastServed),
    text("Wygląda smakowicie, a jak smakuje ?"),
};
inline constexpr Step kEatBreakfast[] = {
    hide(ImageDanie),
    cue(Cue::BreakfastEaten),
    text("Jakie dobre śniadanko !, Ale Już pora do pracy !"),
    stage(9),
    disableUse(),
    show(ImageBreakfast),
};
inline constexpr SpotCheck kKitchen[] = {
    {at(6), kWhatToEat, kAskForKettle},
    {at(8), kServeBreakfast, kEatBreakfast},
};

inline constexpr Step kKettleUse[] = {
    hide(ImageCzajnik),
    show(ImageTemp5),
    copy(ImageCzajnik, ImageTemp5),
    disableUse(),
    stage(8),
    cue(Cue::KettleFound),
    text("Czy ja zawsze, wszystkiego muszę szukać ?"),
};
inline constexpr SpotCheck kKettle[] = {{at(7), kOfferUse, kKettleUse}};

// The front door: the first visit sends the hero for his umbrella and case,
// a visit without the key stops him, and with the key the door opens.
inline constexpr Step kPackFirst[] = {
    cue(Cue::ThingsMissing),
    text("Gdzie moja walizka i parasol ? Muszę poszukać !"),
    stage(10),
    show(ImageParasol),
};
inline constexpr Step kNoKey[] = {cue(Cue::NoKey), text("O jej !  Nie mam klucza !")};
inline constexpr Step kReadyToLeave[] = {
    enableUse(),
    cue(Cue::AllPacked),
    text("No to mam już wszystko . . ."),
    stage(14),
    hide(ImageBomb1),
};
inline constexpr Step kLeaveHouse[] = {
    hide(ImageDom),
    show(ImageKoniec),
    disableUse(),
    cue(Cue::GameWon),
    text("Zdążyłęś ! Koniec Gry."),
};
inline constexpr SpotCheck kFrontDoor[] = {
    {at(9), kPackFirst, {}},
    {at(12), kNoKey, {}},
    {from(13), kReadyToLeave, kLeaveHouse},
};

inline constexpr Step kUmbrellaUse[] = {
    hide(ImageParasol),
    cue(Cue::UmbrellaTaken),
    text("Jeszcze tylko ta walizka . . ."),
    disableUse(),
    stage(11),
    show(ImageTemp6),
    copy(ImageParasol, ImageTemp6),
};
inline constexpr SpotCheck kUmbrella[] = {{at(10), kOfferUse, kUmbrellaUse}};

inline constexpr Step kFindBriefcase[] = {show(ImageTeczka), enableUse()};
inline constexpr Step kBriefcaseUse[] = {
    hide(ImageTeczka),
    show(ImageTemp7),
    copy(ImageTeczka, ImageTemp7),
    stage(12),
    disableUse(),
    show(ImageKey),
    cue(Cue::BriefcaseTaken),
    text("Już najwyższa pora wyjść z domu !"),
};
inline constexpr SpotCheck kBriefcase[] = {{at(11), kFindBriefcase, kBriefcaseUse}};

inline constexpr Step kKeyUse[] = {
    hide(ImageKey),
    disableUse(),
    cue(Cue::KeyTaken),
    text("Kto tak schował ten klucz ?"),
    show(ImageTemp8),
    copy(ImageKey, ImageTemp8),
    stage(13),
};
inline constexpr SpotCheck kKey[] = {{at(12), kOfferUse, kKeyUse}};

} // namespace rules
// clang-format on

// The twelve hotspots, in the order of `Spot` (checked below).
inline constexpr std::array<Hotspot, 12> kHotspots{{
    {Spot::Computer, "ComputerSpot", {row::kSecondFloor, rightOf(660)}, rules::kComputer},
    {Spot::Disk, "DiskSpot", {row::kGround, rightOf(660)}, rules::kDisk},
    {Spot::Letter, "LetterSpot", {row::kTop, between(180, 230)}, rules::kLetter},
    {Spot::Lamp, "LampSpot", {row::kFirstFloor, between(160, 200)}, rules::kLamp},
    {Spot::Bomb, "BombSpot", {row::kGround, leftOf(70)}, rules::kBomb},
    {Spot::Clock, "ClockSpot", {row::kSecondFloor, between(350, 390)}, rules::kClock},
    {Spot::Kitchen, "KitchenSpot", {row::kFirstFloor, between(220, 320)}, rules::kKitchen},
    {Spot::Kettle, "KettleSpot", {row::kFirstFloor, rightOf(640)}, rules::kKettle},
    {Spot::FrontDoor, "FrontDoorSpot", {row::kGround, leftOf(100)}, rules::kFrontDoor},
    {Spot::Umbrella, "UmbrellaSpot", {row::kTop, rightOf(660)}, rules::kUmbrella},
    {Spot::Briefcase, "BriefcaseSpot", {row::kGround, between(290, 310)}, rules::kBriefcase},
    {Spot::Key, "KeySpot", {row::kSecondFloor, leftOf(100)}, rules::kKey},
}};
static_assert(
    [] {
        for (std::size_t i = 0; i < kHotspots.size(); ++i)
            if (kHotspots[i].spot != static_cast<Spot>(i))
                return false;
        return true;
    }(),
    "kHotspots lists the hotspots in the order of Spot");

constexpr const Hotspot& hotspot(Spot spot) {
    return kHotspots[static_cast<std::size_t>(spot)];
}

// What each walking step looks at after it has moved the hero, in order.
inline constexpr Spot kRightStepChecks[] = {
    Spot::Computer, Spot::Disk,   Spot::Letter,   Spot::Lamp,      Spot::Clock,
    Spot::Kitchen,  Spot::Kettle, Spot::Umbrella, Spot::Briefcase,
};
inline constexpr Spot kLeftStepChecks[] = {
    Spot::Letter, Spot::Lamp, Spot::Bomb, Spot::Clock, Spot::Kitchen, Spot::FrontDoor, Spot::Key,
};
// The Use action tries every hotspot in this order (after the bathroom door).
inline constexpr Spot kUseOrder[] = {
    Spot::Disk,    Spot::Computer, Spot::Letter,   Spot::Lamp,      Spot::Bomb, Spot::Clock,
    Spot::Kitchen, Spot::Kettle,   Spot::Umbrella, Spot::Briefcase, Spot::Key,  Spot::FrontDoor,
};

// The bathroom door, at the bathroom's right wall.
inline constexpr Place kBathroomDoor{row::kGround, between(520, 540)};

// clang-format off
namespace rules {
inline constexpr Step kEnterBathroom[] = {
    cue(Cue::Washed),
    text("Po porannej toalecie od razu lepiej się czuję"),
    show(ImageWC),
    hide(ImageDom),
    hide(ImageKuz),
    enableUse(),
    stageIf(4, 5),
    show(ImageKlop),
    hide(ImageBomb1),
};
inline constexpr Step kLeaveBathroom[] = {
    hide(ImageWC),
    show(ImageDom),
    show(ImageBomb1),
    show(ImageKuz),
    heroX(550),
    disableUse(),
    showIfStage(5, ImageClock),
};
inline constexpr Step kDarkDoor[] = {
    heroX(540),
    cue(Cue::DarkDoor),
    text("Tu jest ciemno, nie mogę wejść !"),
};

inline constexpr std::string_view kOpeningText =
    "Nie mogę się spóźnić, a nie jestem gotowy do pracy !";

// START, after the bathroom door has let the hero out.
inline constexpr Step kRestart[] = {
    bathroomDark(true),
    stage(0),
    show(ImageKuz),
    hide(ImageDead),
    heroX(walk::kRestartX),
    heroTop(row::kGround),
    copy(Image1, ImageKuz),
    timeLeft(300),
    disableUse(),
    hide(ImageTemp),
    hide(ImageTemp2),
    hide(ImageTemp3),
    hide(ImageTemp4),
    hide(ImageTemp5),
    hide(ImageTemp6),
    hide(ImageTemp7),
    hide(ImageTemp8),
    hide(ImageDisk),
    hide(ImageEkran),
    hide(ImageKlop),
    hide(ImageBomb1),
    hide(ImageBomb2),
    hide(ImageClock),
    hide(ImageCzajnik),
    hide(ImageBreakfast),
    hide(ImageParasol),
    hide(ImageTeczka),
    hide(ImageKey),
    hide(ImageList),
    hide(ImageLamp),
    hide(ImageDanie),
    hide(ImageKoniec),
    show(ImageDom),
    hide(ImageBoss),
    startColour(StartColour::Black),
    cue(Cue::Restart),
    text(kOpeningText),
};

// The clock has run out: the boss appears.
inline constexpr Step kLateEnding[] = {
    show(ImageBoss),
    hide(ImageDom),
    hide(ImageKuz),
    cue(Cue::Boss),
    text("No tak Mr Kuz, Znowu spóżnił się pan do pracy !"),
    timeLeft(10),
    hide(ImageBomb1),
    hide(ImageKoniec),
    startColour(StartColour::Red),
};

// Walking right against the stop in front of the end screen.
inline constexpr Step kCongratulation[] = {
    cue(Cue::Congratulation),
    text("Gratuluję ! Dzisiaj nie spóźnisz się do pracy."),
    startColour(StartColour::Red),
};

// The rules run at places and moments rather than at a hotspot.
inline constexpr Steps kOtherRules[] = {
    kEnterBathroom, kLeaveBathroom, kDarkDoor, kRestart, kLateEnding, kCongratulation,
};
} // namespace rules
// clang-format on

} // namespace mrkuz
