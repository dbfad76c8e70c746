#pragma once

#include <optional>

namespace mrkuz {

// Scene coordinates are pixels of the 745 x 486 playing area; the hero's
// position is the top-left corner of his 49 x 81 box, and his row is the top
// edge of that box.
namespace row {
inline constexpr int kTop = 74;
inline constexpr int kSecondFloor = 176;
inline constexpr int kFirstFloor = 286;
inline constexpr int kGround = 398;
} // namespace row

// A range of x with strict bounds on both sides; a missing bound is open.
struct XRange {
    std::optional<int> above; // x > above
    std::optional<int> below; // x < below

    constexpr bool contains(int x) const {
        return (!above || x > *above) && (!below || x < *below);
    }

    bool operator==(const XRange&) const = default;
};

constexpr XRange between(int lo, int hi) {
    return {lo, hi};
}
constexpr XRange rightOf(int lo) {
    return {lo, std::nullopt};
}
constexpr XRange leftOf(int hi) {
    return {std::nullopt, hi};
}

// A place in the house: a row and a range of x on it.
struct Place {
    int row;
    XRange x;

    constexpr bool holds(int heroX, int heroTop) const {
        return heroTop == row && x.contains(heroX);
    }

    bool operator==(const Place&) const = default;
};

namespace walk {
inline constexpr int kStep = 10;
inline constexpr int kLeftLimit = 30;
inline constexpr int kRightMargin = 80; // the right limit is the window's outer width less this
inline constexpr int kStartX = 74;      // where the hero stands when the program starts
inline constexpr int kRestartX = 72;    // where START puts him
} // namespace walk

// The stop on the ground row at the bathroom's left wall; it holds only a
// hero walking right.
inline constexpr Place kGroundStop{row::kGround, between(350, 370)};
inline constexpr int kGroundStopX = 350;

// The staircase joins the ground row at its foot with the first floor at its
// head; each end leads to a point inside the other end's range.
inline constexpr Place kStairsFoot{row::kGround, between(180, 210)};
inline constexpr Place kStairsHead{row::kFirstFloor, between(328, 368)};
inline constexpr int kStairsFootX = 200;
inline constexpr int kStairsHeadX = 352;

// The lift shaft, the same on every row.
inline constexpr XRange kLiftShaft = between(530, 585);

} // namespace mrkuz
