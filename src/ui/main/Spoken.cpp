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
    {Obj::ImageDisk, "dyskietka"},
    {Obj::ImageList, "list"},
    {Obj::ImageLamp, "lampa"},
    {Obj::ImageClock, "zegar"},
    {Obj::ImageCzajnik, "czajnik"},
    {Obj::ImageParasol, "parasol"},
    {Obj::ImageTeczka, "teczka"},
    {Obj::ImageKey, "klucz"},
    {Obj::ImageDanie, "śniadanie"},
    {Obj::ImageBomb1, "bomba"},
    {Obj::ImageBomb2, "wybuchła bomba"},
    {Obj::ImageApple, "jabłko"},
    {Obj::ImageEkran, "komputer"},
    {Obj::ImageKlop, "sedes"},
    {Obj::ImageBreakfast, "zjedzone śniadanie"},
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
    {row::kTop, "poddasze", {{kOpen, "sypialnia"}}},
    {row::kSecondFloor, "drugie piętro", {{kOpen, "salon"}}},
    {row::kFirstFloor, "pierwsze piętro", {{200, "kuchnia"}, {kOpen, "jadalnia"}}},
    {row::kGround, "parter", {{kGroundStopX + 10, "przedpokój"}, {kOpen, "korytarz"}}},
};

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

QString thingName(Obj picture) {
    for (const Named& t : kThings)
        if (t.obj == picture)
            return utf8(t.name);
    return {};
}

QString sceneName(const GameState& state) {
    if (state.isShown(Obj::ImageBoss))
        return utf8("szef");
    if (state.isShown(Obj::ImageDom))
        return utf8("dom");
    if (state.isShown(Obj::ImageWC))
        return utf8("łazienka");
    if (state.isShown(Obj::ImageKoniec))
        return utf8("przed domem");
    return {};
}

QString timeLeftSaid(const GameState& state) {
    return utf8("Zostało %1 s").arg(state.timeLeft);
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
        return utf8("Nic nie niosę");
    return utf8("Niosę: ") + items.join(QStringLiteral(", "));
}

QString whereSaid(int x, int heroTop) {
    for (const Storey& storey : kStoreys) {
        if (storey.row != heroTop)
            continue;
        QStringList said{utf8(storey.name)};
        for (const Room& room : storey.rooms)
            if (x < room.below) {
                said << utf8(room.name);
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
            return utf8("w łazience");
        if (state.isShown(Obj::ImageKoniec))
            return utf8("przed domem");
    }
    QString said = whereSaid(state.heroX, state.heroTop);
    if (said.isEmpty())
        return said;
    if (kStairsFoot.holds(state.heroX, state.heroTop) ||
        kStairsHead.holds(state.heroX, state.heroTop))
        said += utf8(", przy schodach");
    if (kLiftShaft.contains(state.heroX))
        said += utf8(", przy windzie");
    return said;
}

} // namespace mrkuz::ui
