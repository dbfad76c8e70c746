// The house picture is the playing field: the walking rules, the hotspots and
// the items shown over it assume that its floors, lift and furniture stand at
// fixed scene pixels. These tests read the drawing's elements and check them.

#include "Layout.h"
#include "Places.h"

#include <QRectF>
#include <QString>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

namespace {

constexpr double kSceneWidth = 745;
constexpr double kSceneHeight = 486;
constexpr double kSlack = 2; // pixels an edge may lie off its place

// The hero's box, as the window lays it out at the start.
QRect heroBox() {
    for (const mrkuz::ui::Control& c : mrkuz::ui::sceneLayers())
        if (c.obj == mrkuz::Obj::ImageKuz)
            return c.box;
    return {};
}

struct Storey {
    const char* name;
    int heroTop; // the rules' row
    int feet() const { return heroTop + heroBox().height(); }
};

// The hero's feet rest on the lower edge of each storey's light floor strip.
constexpr Storey kStoreys[] = {{"Top", mrkuz::row::kTop},
                               {"Second", mrkuz::row::kSecondFloor},
                               {"First", mrkuz::row::kFirstFloor},
                               {"Ground", mrkuz::row::kGround}};

class House : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        renderer =
            std::make_unique<QSvgRenderer>(QString(MRKUZ_ASSETS_DIR) + "/scene/ImageDom.svg");
    }
    static void TearDownTestSuite() { renderer.reset(); }

    // An element's bounds in scene pixels (the picture is stretched over the
    // 745 x 486 scene), or nothing when the drawing has no such element.
    static std::optional<QRectF> scene(const char* id) {
        if (!renderer->isValid() || !renderer->elementExists(id))
            return std::nullopt;
        const QRectF box = renderer->boundsOnElement(id);
        const QRectF view = renderer->viewBoxF();
        const double sx = kSceneWidth / view.width();
        const double sy = kSceneHeight / view.height();
        return QRectF((box.left() - view.left()) * sx, (box.top() - view.top()) * sy,
                      box.width() * sx, box.height() * sy);
    }

    static inline std::unique_ptr<QSvgRenderer> renderer;
};

TEST_F(House, IsDrawnOverTheWholeSceneInSceneUnits) {
    ASSERT_TRUE(renderer->isValid());
    EXPECT_EQ(renderer->defaultSize(), QSize(745, 486));
    EXPECT_EQ(renderer->viewBoxF(), QRectF(0, 0, 745, 486));
}

struct Placed {
    const char* id;
    double left, right;
    std::optional<double> top = std::nullopt, bottom = std::nullopt;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << p.id;
}

class HouseThing : public House, public ::testing::WithParamInterface<Placed> {};

TEST_P(HouseThing, StandsOnItsPlace) {
    const Placed& p = GetParam();
    const auto box = scene(p.id);
    ASSERT_TRUE(box) << "no element " << p.id;
    EXPECT_NEAR(box->left(), p.left, kSlack) << p.id;
    EXPECT_NEAR(box->right(), p.right, kSlack) << p.id;
    if (p.top) {
        EXPECT_NEAR(box->top(), *p.top, kSlack) << p.id;
    }
    if (p.bottom) {
        EXPECT_NEAR(box->bottom(), *p.bottom, kSlack) << p.id;
    }
}

// Ranges are the first and last pixel a thing covers, so the right edge of a
// box is one more than the last pixel.
INSTANTIATE_TEST_SUITE_P(
    FurnitureAndWalls, HouseThing,
    ::testing::Values(
        // The shell.
        Placed{"wallLeft", 27, 34}, Placed{"wallRight", 719, 726},
        Placed{"roof", 0, 745, std::nullopt, 75},
        // Top row, the bedroom under the roof.
        Placed{"bed", 34, 140}, Placed{"dressingTable", 154, 230},
        Placed{"landscape", 310, 397, 80, 126},
        // Second-floor row, the living room.
        Placed{"bookcase", 48, 119}, Placed{"plant", 126, 164}, Placed{"armchair", 184, 251},
        Placed{"floorLamp", 260, 289}, Placed{"fireplace", 313, 397}, Placed{"desk", 668, 719},
        // First-floor row, kitchen and dining room.
        Placed{"kitchenUnits", 34, 209}, Placed{"diningTable", 227, 350},
        Placed{"staircaseHead", 310, 385, std::nullopt, 367}, Placed{"singleChair", 662, 694},
        // Ground row, the hall and the bathroom.
        Placed{"frontDoor", 70, 124}, Placed{"staircase", 226, 384, std::nullopt, 479},
        Placed{"bathroomWallLeft", 384, 391, std::nullopt, 479},
        Placed{"bathroomWallRight", 544, 548, std::nullopt, 479},
        Placed{"chestOfDrawers", 660, 715}),
    [](const auto& info) { return std::string(info.param.id); });

TEST_F(House, FloorOfEveryStoreyLiesAtTheHerosFeet) {
    for (const Storey& s : kStoreys) {
        const std::string floor = std::string("floor") + s.name;
        const std::string slab = std::string("slab") + s.name;
        const auto strip = scene(floor.c_str());
        const auto under = scene(slab.c_str());
        ASSERT_TRUE(strip && under) << s.name;
        EXPECT_NEAR(strip->bottom(), s.feet(), kSlack) << floor;
        EXPECT_NEAR(under->top(), s.feet(), kSlack) << slab;
        // The strip the hero walks on runs from wall to wall.
        EXPECT_NEAR(strip->left(), 34, kSlack) << floor;
        EXPECT_NEAR(strip->right(), 718, kSlack) << floor;
    }
}

TEST_F(House, EveryStoreyLeavesHeadroomForTheHero) {
    // The top row is bounded by the roof's beams, the others by the slab above.
    const char* ceilings[] = {"atticCeiling", "slabTop", "slabSecond", "slabFirst"};
    for (int i = 0; i < 4; ++i) {
        const auto ceiling = scene(ceilings[i]);
        ASSERT_TRUE(ceiling) << ceilings[i];
        EXPECT_LE(ceiling->bottom(), kStoreys[i].heroTop - 4) << ceilings[i];
    }
}

TEST_F(House, TheHeroStandsInTheLiftDoorWhereverTheLiftTakesHim) {
    const auto door = scene("liftGround");
    ASSERT_TRUE(door);
    const int width = heroBox().width();
    for (int x = *mrkuz::kLiftShaft.above + 1; x < *mrkuz::kLiftShaft.below; ++x) {
        const double middle = x + width / 2.0;
        EXPECT_GE(middle, door->left()) << x;
        EXPECT_LE(middle, door->right()) << x;
    }
}

TEST_F(House, TheStairsRunBetweenTheirTwoEnds) {
    const auto stairs = scene("staircase");
    ASSERT_TRUE(stairs);
    // The foot, where Up takes the hero up, and where he comes down.
    EXPECT_LE(stairs->left(), *mrkuz::kStairsFoot.x.below + heroBox().width());
    EXPECT_LE(stairs->left(), mrkuz::kStairsFootX + heroBox().width());
    // The head, on the first floor, above the far end of the flight.
    EXPECT_GE(stairs->right(), *mrkuz::kStairsHead.x.above);
    EXPECT_GE(stairs->right(), mrkuz::kStairsHeadX);
}

TEST_F(House, LiftHasADoorOnEveryStoreyInOneColumn) {
    for (const Storey& s : kStoreys) {
        const std::string id = std::string("lift") + s.name;
        const auto door = scene(id.c_str());
        ASSERT_TRUE(door) << id;
        EXPECT_NEAR(door->left(), 549, kSlack) << id;
        EXPECT_NEAR(door->right(), 610, kSlack) << id;
        // It stands on the floor strip and is taller than the hero.
        EXPECT_GE(door->bottom(), s.feet() - 8 - kSlack) << id;
        EXPECT_LE(door->bottom(), s.feet()) << id;
        EXPECT_LE(door->top(), s.heroTop) << id;
    }
}

TEST_F(House, BathroomHoldsToiletCurtainAndBathFromLeftToRight) {
    const auto left = scene("bathroomWallLeft");
    const auto right = scene("bathroomWallRight");
    ASSERT_TRUE(left && right);
    double previous = 0;
    for (const char* id : {"toilet", "showerCurtain", "bath"}) {
        const auto thing = scene(id);
        ASSERT_TRUE(thing) << id;
        EXPECT_GE(thing->left(), left->right() - kSlack) << id;
        EXPECT_LE(thing->right(), right->left() + kSlack) << id;
        EXPECT_GT(thing->center().x(), previous) << id;
        previous = thing->center().x();
    }
}

TEST_F(House, SmallPartsLieWithinTheirFurnituresWidth) {
    const std::pair<const char*, const char*> parts[] = {
        {"mantelClock", "fireplace"},       {"computer", "desk"},
        {"bookcaseUpperShelf", "bookcase"}, {"dressingTableTop", "dressingTable"},
        {"mantelpiece", "fireplace"},       {"cupboardLowShelf", "kitchenUnits"},
        {"diningTableTop", "diningTable"},  {"chairSeat", "singleChair"},
        {"chestTop", "chestOfDrawers"}};
    for (const auto& [part, whole] : parts) {
        const auto p = scene(part);
        const auto w = scene(whole);
        ASSERT_TRUE(p && w) << part << " in " << whole;
        EXPECT_GE(p->left(), w->left() - kSlack) << part << " in " << whole;
        EXPECT_LE(p->right(), w->right() + kSlack) << part << " in " << whole;
    }
}

struct Resting {
    const char* item;
    const char* surface;
};

// The item's control in scene pixels, as the window lays it out.
QRectF boxOf(const char* item) {
    for (const mrkuz::ui::Control& c : mrkuz::ui::sceneLayers())
        if (mrkuz::nameOf(c.obj) == item)
            return c.box;
    return {};
}

std::ostream& operator<<(std::ostream& out, const Resting& r) {
    return out << r.item;
}

class ItemResting : public House, public ::testing::WithParamInterface<Resting> {};

TEST_P(ItemResting, SitsOnTheSurfaceBeneathIt) {
    const Resting& r = GetParam();
    const auto surface = scene(r.surface);
    ASSERT_TRUE(surface) << r.surface;
    const QRectF box = boxOf(r.item);
    ASSERT_FALSE(box.isEmpty()) << r.item;
    // Its lower edge meets the board or floor strip it lies on...
    EXPECT_GE(box.bottom(), surface->top() - kSlack) << r.surface;
    EXPECT_LE(box.bottom(), surface->bottom() + kSlack) << r.surface;
    // ...and it does not hang over the end of it.
    EXPECT_GE(box.center().x(), surface->left()) << r.surface;
    EXPECT_LE(box.center().x(), surface->right()) << r.surface;
}

INSTANTIATE_TEST_SUITE_P(
    ItemsOnTheHouse, ItemResting,
    ::testing::Values(Resting{"ImageKey", "bookcaseUpperShelf"},
                      Resting{"ImageLamp", "cupboardLowShelf"}, Resting{"ImageDisk", "chestTop"},
                      Resting{"ImageList", "dressingTableTop"},
                      Resting{"ImageClock", "mantelpiece"}, Resting{"ImageParasol", "floorTop"},
                      Resting{"ImageBomb1", "floorGround"}, Resting{"ImageTeczka", "floorGround"},
                      Resting{"ImageDanie", "diningTableTop"},
                      Resting{"ImageCzajnik", "chairSeat"}),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(House, MantelClockLeavesRoomForTheClockItemOnItsRight) {
    const auto own = scene("mantelClock");
    ASSERT_TRUE(own);
    EXPECT_LT(own->right(), boxOf("ImageClock").left());
}

} // namespace
