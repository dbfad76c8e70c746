#include "Spoken.h"

#include "Places.h"

#include <QCoreApplication>
#include <QStringList>

namespace mrkuz::ui {

namespace {

struct Named {
    Obj obj;
    const char* name;
};
constexpr Named kThings[] = {
    {Obj::ImageDisk, QT_TRANSLATE_NOOP("Spoken", "dyskietka")},
    {Obj::ImageList, QT_TRANSLATE_NOOP("Spoken", "list")},
    {Obj::ImageLamp, QT_TRANSLATE_NOOP("Spoken", "lampa")},
    {Obj::ImageClock, QT_TRANSLATE_NOOP("Spoken", "zegar")},
    {Obj::ImageCzajnik, QT_TRANSLATE_NOOP("Spoken", "czajnik")},
    {Obj::ImageParasol, QT_TRANSLATE_NOOP("Spoken", "parasol")},
    {Obj::ImageTeczka, QT_TRANSLATE_NOOP("Spoken", "teczka")},
    {Obj::ImageKey, QT_TRANSLATE_NOOP("Spoken", "klucz")},
    {Obj::ImageDanie, QT_TRANSLATE_NOOP("Spoken", "śniadanie")},
    {Obj::ImageBomb1, QT_TRANSLATE_NOOP("Spoken", "bomba")},
    {Obj::ImageBomb2, QT_TRANSLATE_NOOP("Spoken", "wybuchła bomba")},
    {Obj::ImageApple, QT_TRANSLATE_NOOP("Spoken", "jabłko")},
    {Obj::ImageEkran, QT_TRANSLATE_NOOP("Spoken", "komputer")},
    {Obj::ImageKlop, QT_TRANSLATE_NOOP("Spoken", "sedes")},
    {Obj::ImageBreakfast, QT_TRANSLATE_NOOP("Spoken", "zjedzone śniadanie")},
};

// A room of a storey: the hero is in it while his left edge lies left of
// `below` (the rooms of a storey are listed from left to right, the last
// one open to the right).
struct Room {
    int below;
    const char* name;
};
struct Storey {
    int row;
    const char* name;
    std::initializer_list<Room> rooms;
};
constexpr int kOpen = 1 << 20;
// The rooms as the house picture draws them: the bedroom under the roof, the
// living room, the kitchen and the dining room, the hall left of the
// bathroom and the corridor right of its wall (the hero walking right stops
// in the hall at the bathroom's left wall).
const Storey kStoreys[] = {
    {row::kTop,
     QT_TRANSLATE_NOOP("Spoken", "poddasze"),
     {{kOpen, QT_TRANSLATE_NOOP("Spoken", "sypialnia")}}},
    {row::kSecondFloor,
     QT_TRANSLATE_NOOP("Spoken", "drugie piętro"),
     {{kOpen, QT_TRANSLATE_NOOP("Spoken", "salon")}}},
    {row::kFirstFloor,
     QT_TRANSLATE_NOOP("Spoken", "pierwsze piętro"),
     {{200, QT_TRANSLATE_NOOP("Spoken", "kuchnia")},
      {kOpen, QT_TRANSLATE_NOOP("Spoken", "jadalnia")}}},
    {row::kGround,
     QT_TRANSLATE_NOOP("Spoken", "parter"),
     {{kGroundStopX + 10, QT_TRANSLATE_NOOP("Spoken", "przedpokój")},
      {kOpen, QT_TRANSLATE_NOOP("Spoken", "korytarz")}}},
};

// A text of the tables above or of the functions below, in the chosen language.
QString spoken(const char* text) {
    return QCoreApplication::translate("Spoken", text);
}

} // namespace

QString thingName(Obj picture) {
    for (const Named& t : kThings)
        if (t.obj == picture)
            return spoken(t.name);
    return {};
}

QString sceneName(const GameState& state) {
    if (state.isShown(Obj::ImageBoss))
        return spoken(QT_TRANSLATE_NOOP("Spoken", "szef"));
    if (state.isShown(Obj::ImageDom))
        return spoken(QT_TRANSLATE_NOOP("Spoken", "dom"));
    if (state.isShown(Obj::ImageWC))
        return spoken(QT_TRANSLATE_NOOP("Spoken", "łazienka"));
    if (state.isShown(Obj::ImageKoniec))
        return spoken(QT_TRANSLATE_NOOP("Spoken", "przed domem"));
    return {};
}

QString timeLeftSaid(const GameState& state, int timeLimit) {
    if (timeLimit == kNoTimeLimit)
        return spoken(QT_TRANSLATE_NOOP("Spoken", "Czas bez limitu"));
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Zostało %1 s"))
        .arg(realSecondsOf(state.timeLeft, timeLimit));
}

QString loadSaid(const GameState& state) {
    QStringList items;
    for (Obj slot : kInventorySlots) {
        if (!state.isShown(slot))
            continue;
        const auto& picture = state.pictureOf[index(slot)];
        if (picture)
            items << thingName(*picture);
    }
    if (items.isEmpty())
        return spoken(QT_TRANSLATE_NOOP("Spoken", "Nic nie niosę"));
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Niosę: ")) + items.join(QStringLiteral(", "));
}

QString whereSaid(int x, int heroTop) {
    for (const Storey& storey : kStoreys) {
        if (storey.row != heroTop)
            continue;
        QStringList said{spoken(storey.name)};
        for (const Room& room : storey.rooms)
            if (x < room.below) {
                said << spoken(room.name);
                break;
            }
        return said.join(QStringLiteral(", "));
    }
    return {};
}

QString placeSaid(const GameState& state) {
    if (state.isShown(Obj::ImageBoss))
        return QCoreApplication::translate("Spoken", "u szefa, koniec gry");
    if (state.isShown(Obj::ImageDead))
        return QCoreApplication::translate("Spoken", "nie żyjesz, koniec gry");
    if (!state.isShown(Obj::ImageDom)) {
        if (state.isShown(Obj::ImageWC))
            return spoken(QT_TRANSLATE_NOOP("Spoken", "w łazience"));
        if (state.isShown(Obj::ImageKoniec))
            return spoken(QT_TRANSLATE_NOOP("Spoken", "przed domem"));
    }
    QString said = whereSaid(state.heroX, state.heroTop);
    if (said.isEmpty())
        return said;
    if (kStairsFoot.holds(state.heroX, state.heroTop) ||
        kStairsHead.holds(state.heroX, state.heroTop))
        said += QStringLiteral(", ") + spoken(QT_TRANSLATE_NOOP("Spoken", "przy schodach"));
    if (kLiftShaft.contains(state.heroX))
        said += QStringLiteral(", ") + spoken(QT_TRANSLATE_NOOP("Spoken", "przy windzie"));
    return said;
}

} // namespace mrkuz::ui
