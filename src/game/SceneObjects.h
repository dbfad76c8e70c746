/*
 * Numbers the scene's pictures and describes them in a table whose rows follow the enum, so that
 * an object's value doubles as its row number. index() makes that conversion, nameOf() reads a row
 * through it, and the walking-frame helpers do arithmetic on it, which ties them to the order of
 * the enumerators. SceneObjects.cpp checks the table's order at compile time, so a change to the
 * enum needs the same change in the table.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mrkuz {

// Every picture control of the main window that a rule shows, hides or gives
// a picture, in the order the window's scene lists them.
enum class Obj : std::uint8_t {
    ImageDom,
    ImageWC,
    ImageKoniec,
    ImageBoss,
    ImageKuz,
    ImageDead,
    // Image1 to Image16 must stay together and in this order: walkingFrame() adds a frame number
    // to Image1 or Image9, and isWalkingFrame() tests the whole range.
    Image1,
    Image2,
    Image3,
    Image4,
    Image5,
    Image6,
    Image7,
    Image8,
    // Frame 0 facing left comes eight values after Image1, directly behind the last frame facing
    // right.
    Image9,
    Image10,
    Image11,
    Image12,
    Image13,
    Image14,
    Image15,
    Image16,
    ImageDisk,
    ImageList,
    ImageLamp,
    ImageClock,
    ImageDanie,
    ImageCzajnik,
    ImageParasol,
    ImageTeczka,
    ImageKey,
    ImageBomb1,
    ImageBomb2,
    ImageApple,
    // Slot 1 has no digit in its name; from slot 2 on, the digit is the slot number.
    ImageTemp,
    ImageTemp2,
    ImageTemp3,
    ImageTemp4,
    ImageTemp5,
    ImageTemp6,
    ImageTemp7,
    ImageTemp8,
    ImageEkran,
    ImageKlop,
    // Has to stay last, because kObjectCount is derived from it.
    ImageBreakfast,
};

// ImageBreakfast has the value 44, which gives 45 objects. A table with more rows does not
// compile; one with fewer ends in zeroed rows whose obj is ImageDom, and the order check rejects
// those.
inline constexpr std::size_t kObjectCount = static_cast<std::size_t>(Obj::ImageBreakfast) + 1;

struct SceneObject {
    // Repeats the row's position, which gives the compile-time check something to compare.
    Obj obj;
    // Spelled like the enumerator; objectNamed() searches by it.
    std::string_view name;
    std::string_view role;
    // At start-up this is true for the house and the hero alone.
    bool shownAtStart;
};

// The scene objects with their roles and their visible flag at start-up.
// The window builds its controls from this table as well.
inline constexpr std::array<SceneObject, kObjectCount> kSceneObjects{{
    {Obj::ImageDom, "ImageDom", "the house: the playing field", true},
    {Obj::ImageWC, "ImageWC", "the inside of the bathroom", false},
    {Obj::ImageKoniec, "ImageKoniec", "the end screen outside the house", false},
    {Obj::ImageBoss, "ImageBoss", "the boss screen of the late ending", false},
    {Obj::ImageKuz, "ImageKuz", "the hero", true},
    {Obj::ImageDead, "ImageDead", "the hero killed by the bomb", false},
    {Obj::Image1, "Image1", "walking frame 0 facing right (standing)", false},
    {Obj::Image2, "Image2", "walking frame 1 facing right", false},
    {Obj::Image3, "Image3", "walking frame 2 facing right", false},
    {Obj::Image4, "Image4", "walking frame 3 facing right", false},
    {Obj::Image5, "Image5", "walking frame 4 facing right", false},
    {Obj::Image6, "Image6", "walking frame 5 facing right", false},
    {Obj::Image7, "Image7", "walking frame 6 facing right", false},
    {Obj::Image8, "Image8", "walking frame 7 facing right", false},
    {Obj::Image9, "Image9", "walking frame 0 facing left (standing)", false},
    {Obj::Image10, "Image10", "walking frame 1 facing left", false},
    {Obj::Image11, "Image11", "walking frame 2 facing left", false},
    {Obj::Image12, "Image12", "walking frame 3 facing left", false},
    {Obj::Image13, "Image13", "walking frame 4 facing left", false},
    {Obj::Image14, "Image14", "walking frame 5 facing left", false},
    {Obj::Image15, "Image15", "walking frame 6 facing left", false},
    {Obj::Image16, "Image16", "walking frame 7 facing left", false},
    {Obj::ImageDisk, "ImageDisk", "the diskette", false},
    {Obj::ImageList, "ImageList", "the letter", false},
    {Obj::ImageLamp, "ImageLamp", "the lamp", false},
    {Obj::ImageClock, "ImageClock", "the clock", false},
    {Obj::ImageDanie, "ImageDanie", "the breakfast dish on the kitchen table", false},
    {Obj::ImageCzajnik, "ImageCzajnik", "the kettle", false},
    {Obj::ImageParasol, "ImageParasol", "the umbrella", false},
    {Obj::ImageTeczka, "ImageTeczka", "the briefcase", false},
    {Obj::ImageKey, "ImageKey", "the key", false},
    {Obj::ImageBomb1, "ImageBomb1", "the bomb by the front door", false},
    {Obj::ImageBomb2, "ImageBomb2", "the exploded bomb", false},
    {Obj::ImageApple, "ImageApple", "a picture that no rule shows", false},
    {Obj::ImageTemp, "ImageTemp", "inventory slot 1: the diskette", false},
    {Obj::ImageTemp2, "ImageTemp2", "inventory slot 2: the letter", false},
    {Obj::ImageTemp3, "ImageTemp3", "inventory slot 3: the lamp", false},
    {Obj::ImageTemp4, "ImageTemp4", "inventory slot 4: the clock", false},
    {Obj::ImageTemp5, "ImageTemp5", "inventory slot 5: the kettle", false},
    {Obj::ImageTemp6, "ImageTemp6", "inventory slot 6: the umbrella", false},
    {Obj::ImageTemp7, "ImageTemp7", "inventory slot 7: the briefcase", false},
    {Obj::ImageTemp8, "ImageTemp8", "inventory slot 8: the key", false},
    {Obj::ImageEkran, "ImageEkran", "status icon: the computer has been used", false},
    {Obj::ImageKlop, "ImageKlop", "status icon: the bathroom has been visited", false},
    {Obj::ImageBreakfast, "ImageBreakfast", "status icon: breakfast has been eaten", false},
}};

// Being constexpr, it can serve the compile-time check as well as lookups at run time.
constexpr std::size_t index(Obj obj) {
    return static_cast<std::size_t>(obj);
}
// Reads the row directly without a search, which is right only while the table follows the enum's
// order.
constexpr std::string_view nameOf(Obj obj) {
    return kSceneObjects[index(obj)].name;
}
// The reverse of nameOf(): nullopt when no row has that name.
std::optional<Obj> objectNamed(std::string_view name);

// The walking frames: frame n (0 to 7) of each direction; frame 0 stands.
constexpr Obj walkingFrame(bool facingLeft, int frame) {
    // Facing left with frame 3: Image9 is 14, 14 + 3 = 17, which is Image12. The frame is not
    // checked and must be 0 to 7; an 8 facing right would already be Image9, a picture facing
    // left.
    return static_cast<Obj>(index(facingLeft ? Obj::Image9 : Obj::Image1) + frame);
}
// Whether `obj` is one of the sixteen walking frames.
constexpr bool isWalkingFrame(Obj obj) {
    // Covers the values 6 to 21, both ends included.
    return index(obj) >= index(Obj::Image1) && index(obj) <= index(Obj::Image16);
}

// The eight inventory slots, slot 1 first.
inline constexpr std::array<Obj, 8> kInventorySlots{
    Obj::ImageTemp,  Obj::ImageTemp2, Obj::ImageTemp3, Obj::ImageTemp4,
    Obj::ImageTemp5, Obj::ImageTemp6, Obj::ImageTemp7, Obj::ImageTemp8,
};

} // namespace mrkuz
