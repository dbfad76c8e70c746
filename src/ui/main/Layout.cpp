/*
 * Holds the fixed arrangement of the window's pictures: which object lies where, in what layer
 * order and how its picture is fitted, together with the resource path of each object's own
 * picture. The three tables are constants handed out as spans, and ownPicture() answers from a
 * list of paths built at its first call.
 */
#include "Layout.h"

#include <array>

namespace mrkuz::ui {

namespace {
using enum Obj;
using D = PictureDisplay;

// The walking frames only hold pictures for the hero and are never shown;
// they keep their places in the layer order all the same.
constexpr std::array kScene{
    Control{ImageKoniec, {0, 0, 745, 486}, D::Stretched, true},
    Control{ImageWC, {0, 0, 745, 486}, D::Stretched, true},
    Control{ImageDom, {0, 0, 745, 486}, D::Stretched, true},
    Control{Image1, {8, 8, 33, 49}, D::Stretched},
    Control{Image2, {48, 8, 33, 49}, D::Stretched},
    Control{Image3, {88, 8, 33, 49}, D::Stretched},
    Control{Image4, {128, 8, 33, 49}, D::Stretched},
    Control{Image5, {168, 8, 33, 49}, D::Stretched},
    Control{Image6, {208, 8, 33, 49}, D::Stretched},
    Control{Image7, {248, 8, 33, 49}, D::Stretched},
    Control{Image8, {288, 8, 33, 49}, D::Stretched},
    Control{Image9, {360, 8, 33, 57}, D::Stretched},
    Control{Image10, {400, 8, 33, 57}, D::Stretched},
    Control{Image11, {440, 8, 33, 57}, D::Stretched},
    Control{Image12, {480, 8, 33, 57}, D::Stretched},
    Control{Image13, {520, 8, 33, 57}, D::Stretched},
    Control{Image14, {560, 8, 33, 57}, D::Stretched},
    Control{Image15, {600, 8, 33, 57}, D::Stretched},
    Control{Image16, {641, 8, 33, 57}, D::Stretched},
    Control{ImageKey, {91, 183, 16, 16}, D::AutoSized},
    Control{ImageLamp, {184, 341, 18, 18}, D::AutoSized},
    Control{ImageDisk, {688, 402, 24, 24}, D::AutoSized},
    Control{ImageList, {205, 96, 17, 17}, D::AutoSized},
    Control{ImageClock, {371, 179, 20, 20}, D::AutoSized},
    Control{ImageApple, {683, 200, 16, 20}, D::AutoSized},
    Control{ImageParasol, {687, 115, 32, 32}, D::AutoSized},
    Control{ImageBomb1, {39, 456, 50, 25}, D::Stretched},
    Control{ImageBomb2, {39, 456, 50, 25}, D::Stretched},
    Control{ImageTeczka, {295, 417, 64, 62}, D::AutoSized},
    Control{ImageDanie, {240, 298, 95, 27}, D::Stretched},
    Control{ImageCzajnik, {664, 315, 35, 30}, D::Stretched},
    Control{ImageKuz, {{74, 398}, kHeroBox}, D::Stretched, true},
    Control{ImageDead, {116, 392, 89, 73}, D::Stretched},
    Control{ImageBoss, {0, 0, 745, 486}, D::Stretched, true},
};

// The status pictures are split into two tables so that the caller can draw the text between them.
// A control moved from one table to the other changes sides of the text even if its box stays the
// same.
constexpr std::array kStatusBelowText{
    Control{ImageTemp, {715, 9, 24, 26}, D::AutoSized},
    Control{ImageTemp2, {647, 9, 34, 21}, D::Stretched},
    Control{ImageTemp3, {615, 9, 27, 23}, D::Stretched},
    Control{ImageEkran, {687, 8, 22, 24}, D::Stretched},
    Control{ImageKlop, {575, 4, 32, 32}, D::AutoSized},
};

// Boxes read left, top, width, height: ImageTemp8 starts at x 368 and ends at 391, just short of
// ImageTemp7 at 393.
constexpr std::array kStatusAboveText{
    Control{ImageTemp4, {542, 7, 30, 27}, D::AutoSized},
    Control{ImageTemp5, {500, 3, 39, 34}, D::Stretched},
    Control{ImageBreakfast, {463, 4, 32, 32}, D::AutoSized},
    Control{ImageTemp6, {430, 8, 28, 26}, D::Stretched},
    Control{ImageTemp7, {393, 7, 33, 29}, D::Stretched},
    Control{ImageTemp8, {368, 12, 23, 24}, D::AutoSized},
};
} // namespace

// The span views a constant with static lifetime, so callers may keep it; the same holds for the
// two status tables.
std::span<const Control> sceneLayers() {
    return kScene;
}
std::span<const Control> statusLayersBelowText() {
    return kStatusBelowText;
}
std::span<const Control> statusLayersAboveText() {
    return kStatusAboveText;
}

namespace {
// Sorts objects by exception: the full-size scenes, ImageDead and the controls without a picture
// of their own are named in the switch, the walking frames are caught by range, and whatever
// remains counts as an item. A new object therefore lands in :/art/items/ unless it is given a
// case here.
std::optional<QString> makeOwnPicture(Obj obj) {
    // The length is passed along with the pointer, so the name need not end in a null character.
    const QString name = QString::fromLatin1(nameOf(obj).data(), nameOf(obj).size());
    switch (obj) {
    case ImageDom:
    case ImageWC:
    case ImageKoniec:
    case ImageBoss:
        return ":/art/scene/" + name + ".svg";
    case ImageDead:
        return ":/art/hero/" + name + ".svg";
    case ImageKuz:
    case ImageTemp:
    case ImageTemp2:
    case ImageTemp3:
    case ImageTemp4:
    case ImageTemp5:
    case ImageTemp6:
    case ImageTemp7:
    case ImageTemp8:
        return std::nullopt; // they only ever show copies
    default:
        break;
    }
    // Relies on Image1 to Image16 having consecutive indices; an object placed between them in the
    // enumeration would be looked for among the hero's pictures.
    if (index(obj) >= index(Image1) && index(obj) <= index(Image16))
        return ":/art/hero/" + name + ".svg";
    return ":/art/items/" + name + ".svg";
}

} // namespace

// Asked for every control at every change and every paint: the names are
// put together once.
std::optional<QString> ownPicture(Obj obj) {
    // A local static is initialised once, on the first call, even if several threads arrive
    // together. An object missing from kSceneObjects keeps an empty optional, the same answer as
    // for a control that only shows copies.
    static const auto names = [] {
        std::array<std::optional<QString>, kObjectCount> all;
        for (const SceneObject& o : kSceneObjects)
            all[index(o.obj)] = makeOwnPicture(o.obj);
        return all;
    }();
    // Returned by value, which stays cheap because QString shares its data between copies.
    return names[index(obj)];
}

} // namespace mrkuz::ui
