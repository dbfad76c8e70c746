/*
 * Turns game states into short translated phrases that tell the player what the hero has reached,
 * where to go next, what has appeared, how much time is left and how the game ended. Some
 * functions describe a single state; the others compare the state before an event with the one
 * after it and speak only of what is new, so both must come from the same change, in that order.
 * An empty string means there is nothing to say. Nothing is stored between calls, so the caller
 * decides when each phrase is asked for. The goal phrase is built in stages: the next goal is
 * named and placed, a route of keys is found, and its first leg is put into words.
 */
#include "Guidance.h"

#include "Guide.h"
#include "Spoken.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace mrkuz::ui {

namespace {

// Looks the text up at each call, so a change of language takes effect with the next phrase.
// Literals reach it through QT_TRANSLATE_NOOP because the extraction tool cannot see through this
// wrapper: an unmarked one would get no entry under "Guidance".
QString words(const char* text) {
    return QCoreApplication::translate("Guidance", text);
}

struct SpotName {
    Spot spot;
    // Holds the source text, not the translation; nameOf() translates it when it is needed.
    const char* name;
};
// What the player finds at each hotspot.
constexpr SpotName kSpotNames[] = {
    {Spot::Computer, QT_TRANSLATE_NOOP("Guidance", "komputer")},
    {Spot::Disk, QT_TRANSLATE_NOOP("Guidance", "dyskietka")},
    {Spot::Letter, QT_TRANSLATE_NOOP("Guidance", "list")},
    {Spot::Lamp, QT_TRANSLATE_NOOP("Guidance", "lampa")},
    {Spot::Bomb, QT_TRANSLATE_NOOP("Guidance", "bomba")},
    {Spot::Clock, QT_TRANSLATE_NOOP("Guidance", "zegar")},
    {Spot::Kitchen, QT_TRANSLATE_NOOP("Guidance", "stół")},
    {Spot::Kettle, QT_TRANSLATE_NOOP("Guidance", "czajnik")},
    {Spot::FrontDoor, QT_TRANSLATE_NOOP("Guidance", "drzwi wyjściowe")},
    {Spot::Umbrella, QT_TRANSLATE_NOOP("Guidance", "parasol")},
    {Spot::Briefcase, QT_TRANSLATE_NOOP("Guidance", "teczka")},
    {Spot::Key, QT_TRANSLATE_NOOP("Guidance", "klucz")},
};

QString nameOf(Spot spot) {
    for (const SpotName& s : kSpotNames)
        if (s.spot == spot)
            return words(s.name);
    // A spot without a row in kSpotNames has an empty name, so a new spot needs a row there.
    return {};
}

// The goal's spot is read only when its target is a hotspot.
QString nameOf(const Goal& goal) {
    switch (goal.target) {
    case Target::BathroomDoor:
        return words(QT_TRANSLATE_NOOP("Guidance", "drzwi łazienki"));
    case Target::BathroomExit:
        return words(QT_TRANSLATE_NOOP("Guidance", "wyjście z łazienki"));
    case Target::Hotspot:
        return nameOf(goal.spot);
    }
    return {};
}

// The rows from the ground up.
constexpr int kRowsUp[] = {row::kGround, row::kFirstFloor, row::kSecondFloor, row::kTop};
// Gives the row's index in kRowsUp: 0 for the ground, 3 for the top. A row not listed there gives
// 4, the index of the end. Differences between levels count storeys, positive upwards.
int level(int heroTop) {
    return static_cast<int>(std::find(std::begin(kRowsUp), std::end(kRowsUp), heroTop) -
                            std::begin(kRowsUp));
}

// How the goal's storey lies from the hero's.
QString storeysSaid(int by) {
    // With four rows the difference runs from -3 to 3; -3 has no case of its own and is said by
    // the default.
    switch (by) {
    case 0:
        return words(QT_TRANSLATE_NOOP("Guidance", "to samo piętro"));
    case 1:
        return words(QT_TRANSLATE_NOOP("Guidance", "piętro wyżej"));
    case 2:
        return words(QT_TRANSLATE_NOOP("Guidance", "dwa piętra wyżej"));
    case 3:
        return words(QT_TRANSLATE_NOOP("Guidance", "trzy piętra wyżej"));
    case -1:
        return words(QT_TRANSLATE_NOOP("Guidance", "piętro niżej"));
    case -2:
        return words(QT_TRANSLATE_NOOP("Guidance", "dwa piętra niżej"));
    default:
        return words(QT_TRANSLATE_NOOP("Guidance", "trzy piętra niżej"));
    }
}

// With n == 0 the key is not looked at, which lets legSaid() pass a route that starts with Up or
// Down. Otherwise any key but Left is said as right.
QString walkSaid(int n, int key) {
    if (n == 0)
        return words(QT_TRANSLATE_NOOP("Guidance", "tutaj"));
    return key == key::kLeft ? words(QT_TRANSLATE_NOOP("Guidance", "%1 w lewo")).arg(stepsSaid(n))
                             : words(QT_TRANSLATE_NOOP("Guidance", "%1 w prawo")).arg(stepsSaid(n));
}

bool atStairs(int x, int heroTop) {
    return kStairsFoot.holds(x, heroTop) || kStairsHead.holds(x, heroTop);
}

// The way there: the walk along this storey, and which way to change storey
// at its end if the goal is not on it.
QString legSaid(const GameState& state, const Goal& goal, const std::vector<int>& keys) {
    // Also protects keys.front() below, which needs at least one key.
    if (keys.empty())
        return words(QT_TRANSLATE_NOOP("Guidance", "tutaj, Spacja"));
    // The first Up or Down ends the walk on this storey. For Left, Left, Up the walk is 2 steps;
    // with no such key, it is the whole route. The direction said is that of the first key.
    const auto vertical = std::find_if(keys.begin(), keys.end(),
                                       [](int k) { return k == key::kUp || k == key::kDown; });
    const int steps = static_cast<int>(vertical - keys.begin());
    QString said = walkSaid(steps, keys.front());
    if (vertical == keys.end()) {
        if (goal.needsUse)
            said += words(QT_TRANSLATE_NOOP("Guidance", ", potem Spacja"));
        return said;
    }
    // Where the walk along this storey ends.
    const GameState end = mrkuz::walked(state, std::vector<int>(keys.begin(), vertical));
    // Where the stairs and the lift shaft overlap, the lift is named.
    const bool stairs = atStairs(end.heroX, end.heroTop) && !kLiftShaft.contains(end.heroX);
    const int by = level(goal.place.row) - level(state.heroTop);
    // A goal two storeys down (by = -2) reached by Down needs no direction: "dwa piętra niżej,
    // winda 9 kroków w lewo". If the route to a goal one storey up starts with Down, or the goal
    // is on this same storey, the direction is added.
    const bool up = *vertical == key::kUp;
    QString means = stairs ? words(QT_TRANSLATE_NOOP("Guidance", "schody"))
                           : words(QT_TRANSLATE_NOOP("Guidance", "winda"));
    // The way up or down is said when the storey itself does not tell it.
    if (by == 0 || (by > 0) != up)
        means += up ? words(QT_TRANSLATE_NOOP("Guidance", " w górę"))
                    : words(QT_TRANSLATE_NOOP("Guidance", " w dół"));
    return storeysSaid(by) + QStringLiteral(", ") + means + QStringLiteral(" ") + said;
}

bool inBathroom(const GameState& s) {
    return s.isShown(Obj::ImageWC) && !s.isShown(Obj::ImageDom);
}

// The items a rule can bring into view, each taken at a hotspot.
constexpr Obj kItems[] = {Obj::ImageDisk,   Obj::ImageList,    Obj::ImageLamp,
                          Obj::ImageClock,  Obj::ImageCzajnik, Obj::ImageParasol,
                          Obj::ImageTeczka, Obj::ImageKey,     Obj::ImageDanie};

} // namespace

// Polish has three forms here. 2 to 4 take "kroki", and so does 22, but 12 to 14 take "kroków", as
// does 112, whose last two digits are 12. 21 takes "kroków" too, since only 1 itself is singular.
QString stepsSaid(int n) {
    const int tens = n % 100;
    const int ones = n % 10;
    if (n == 1)
        return words(QT_TRANSLATE_NOOP("Guidance", "1 krok"));
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return words(QT_TRANSLATE_NOOP("Guidance", "%1 kroki")).arg(n);
    return words(QT_TRANSLATE_NOOP("Guidance", "%1 kroków")).arg(n);
}

bool gameOver(const GameState& s) {
    return s.isShown(Obj::ImageDead) || s.isShown(Obj::ImageBoss) || s.isShown(Obj::ImageKoniec);
}

QString endingNowSaid(const GameState& state) {
    if (state.isShown(Obj::ImageDead))
        return words(
            QT_TRANSLATE_NOOP("Guidance", "Koniec gry: nie żyjesz. START zaczyna od nowa"));
    if (state.isShown(Obj::ImageKoniec))
        return words(QT_TRANSLATE_NOOP("Guidance", "Koniec gry: wygrałeś! START zaczyna od nowa"));
    // Tested last, since the boss can be in view after a death or a win; tested earlier, he would
    // turn a win into a late arrival.
    if (state.isShown(Obj::ImageBoss))
        return words(QT_TRANSLATE_NOOP(
            "Guidance", "Koniec gry: spóźniłeś się do pracy. START zaczyna od nowa"));
    return {};
}

QString idleKeySaid(const GameState& before, const GameState& now, int key) {
    if (gameOver(now))
        return {};
    // The arrows take him nowhere in the bathroom, whatever his place there.
    if (inBathroom(before) && inBathroom(now) && (key == key::kLeft || key == key::kRight))
        return now.useEnabled ? words(QT_TRANSLATE_NOOP("Guidance", "w łazience, wyjście: Spacja"))
                              : QCoreApplication::translate("Spoken", "w łazience");
    // A key that changed the remarks has had its answer even if the hero stood still.
    const bool stayed =
        now.heroX == before.heroX && now.heroTop == before.heroTop && now.remarks == before.remarks;
    if (!stayed)
        return {};
    if (!now.isShown(Obj::ImageDom))
        return {};
    // Asks the state before the key, the one in which Space was pressed.
    if (key == key::kSpace && !before.useEnabled)
        return words(QT_TRANSLATE_NOOP("Guidance", "Tu nie ma nic do użycia"));
    if (key == key::kUp || key == key::kDown) {
        if (!atStairs(now.heroX, now.heroTop) && !kLiftShaft.contains(now.heroX))
            return words(QT_TRANSLATE_NOOP("Guidance", "Tu nie ma schodów ani windy"));
        return key == key::kUp ? words(QT_TRANSLATE_NOOP("Guidance", "Stąd nie ma drogi w górę"))
                               : words(QT_TRANSLATE_NOOP("Guidance", "Stąd nie ma drogi w dół"));
    }
    return {};
}

QString goalSaid(const GameState& state) {
    if (gameOver(state))
        return endingNowSaid(state);
    const auto goal = nextGoal(state);
    if (!goal)
        return {};
    const QString name = nameOf(*goal);
    // The way out needs no place or route: Space alone leaves the bathroom.
    if (goal->target == Target::BathroomExit)
        return name + words(QT_TRANSLATE_NOOP("Guidance", ": Spacja"));
    const QString where = whereSaid(pointIn(goal->place.x), goal->place.row);
    const auto route = routeTo(state, *goal);
    // Without a route the goal's name and place are still said.
    if (!route)
        return name + QStringLiteral(", ") + where;
    return name + QStringLiteral(", ") + where + QStringLiteral(": ") +
           legSaid(state, *goal, *route);
}

QString arrivalSaid(const GameState& before, const GameState& now) {
    // Said only on the change that brings him in, not again while he stays.
    if (inBathroom(now))
        return inBathroom(before) || !now.useEnabled
                   ? QString()
                   : words(QT_TRANSLATE_NOOP("Guidance", "wyjście z łazienki, Spacja"));
    if (!now.isShown(Obj::ImageDom) || gameOver(now))
        return {};
    QStringList said;
    const auto at = spotAtHand(now);
    // Comparing the optionals makes "no spot before" count as a different spot. Standing on at the
    // same spot is not repeated, but it is said again when use becomes enabled there. The bomb is
    // named without ", Spacja".
    if (now.useEnabled && at && (!before.useEnabled || spotAtHand(before) != at))
        said << (*at == Spot::Bomb
                     ? nameOf(*at)
                     : words(QT_TRANSLATE_NOOP("Guidance", "%1, Spacja")).arg(nameOf(*at)));
    // The stairs and the lift, reached along a storey.
    if (now.heroTop == before.heroTop && now.heroX != before.heroX &&
        before.isShown(Obj::ImageDom)) {
        // True only on the step that enters the place, so walking on within it stays silent.
        const auto reached = [&](const Place& end) {
            return end.holds(now.heroX, now.heroTop) && !end.holds(before.heroX, before.heroTop);
        };
        if (reached(kStairsFoot))
            said << words(QT_TRANSLATE_NOOP("Guidance", "schody w górę"));
        if (reached(kStairsHead))
            said << words(QT_TRANSLATE_NOOP("Guidance", "schody w dół"));
        // The shaft is tested by x alone, whatever the storey. It can follow a stairs phrase, as
        // in "schody w górę, winda".
        if (kLiftShaft.contains(now.heroX) && !kLiftShaft.contains(before.heroX))
            said << words(QT_TRANSLATE_NOOP("Guidance", "winda"));
    }
    return said.join(QStringLiteral(", "));
}

QString revealedSaid(const GameState& before, const GameState& now) {
    if (!now.isShown(Obj::ImageDom))
        return {};
    QStringList said;
    for (Obj item : kItems) {
        if (!now.isShown(item) || before.isShown(item))
            continue;
        // An item that has no hotspot has no place to tell and is passed over.
        const auto spot = spotOfItem(item);
        if (!spot)
            continue;
        const Place& place = hotspot(*spot).place;
        if (place.holds(now.heroX, now.heroTop))
            continue;
        said << thingName(item) + QStringLiteral(": ") + whereSaid(pointIn(place.x), place.row);
    }
    // The bomb that a step out of the bathroom brings into the hall.
    if (now.isShown(Obj::ImageBomb1) && !before.isShown(Obj::ImageBomb1)) {
        const Place& place = hotspot(Spot::Bomb).place;
        said << thingName(Obj::ImageBomb1) + QStringLiteral(": ") +
                    whereSaid(pointIn(place.x), place.row) +
                    words(QT_TRANSLATE_NOOP("Guidance", ", przy drzwiach wyjściowych"));
    }
    // Each entry has commas of its own, so a full stop keeps them apart.
    return said.join(QStringLiteral(". "));
}

QString countdownSaid(const GameState& before, const GameState& now, int timeLimit) {
    if (gameOver(now) || timeLimit == kNoTimeLimit)
        return {};
    // A mark is passed when the time goes from above it to it or below: 61 to 59 passes 60. A drop
    // from 61 to 29 passes two marks but speaks once, giving the time really left. Time that
    // rises, as on a restart, passes none.
    for (int mark : {60, 30, 10})
        if (realSecondsOf(before.timeLeft, timeLimit) > mark &&
            realSecondsOf(now.timeLeft, timeLimit) <= mark)
            return timeLeftSaid(now, timeLimit);
    return {};
}

// Unlike endingNowSaid(), speaks only on the change that brings an ending's picture into view; if
// two appear at once, the first one tested is said.
QString endingSaid(const GameState& before, const GameState& now) {
    if (now.isShown(Obj::ImageDead) && !before.isShown(Obj::ImageDead))
        return words(
            QT_TRANSLATE_NOOP("Guidance", "Nie żyjesz. Koniec gry, START zaczyna od nowa"));
    if (now.isShown(Obj::ImageKoniec) && !before.isShown(Obj::ImageKoniec))
        return words(QT_TRANSLATE_NOOP("Guidance", "Wygrałeś! Koniec gry, START zaczyna od nowa"));
    if (now.isShown(Obj::ImageBoss) && !before.isShown(Obj::ImageBoss))
        return words(QT_TRANSLATE_NOOP("Guidance", "Koniec gry, START zaczyna od nowa"));
    return {};
}

// Looks at no state: the caller must already know that the step was blocked.
QString wallSaid() {
    return words(QT_TRANSLATE_NOOP("Guidance", "ściana"));
}

} // namespace mrkuz::ui
