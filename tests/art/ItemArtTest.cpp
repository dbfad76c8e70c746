// The small pictures of the main window (the things shown on the house, the
// status icons) and the program's icon: their sizes, their see-through parts
// and the details the game relies on.

#include "ArtSupport.h"
#include "Picture.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using mrkuz::ui::ownSize;

QString itemResource(const QString& name) {
    return ":/art/items/" + name + ".svg";
}

using mrkuz::test::render;

// The pixel of a picture shown at `shown` that covers the point `p` given in
// the picture's own pixels.
QPoint pixelAt(QPointF p, QSize own, QSize shown) {
    return QPoint(int(p.x() * shown.width() / own.width()),
                  int(p.y() * shown.height() / own.height()));
}

struct Coverage {
    int transparent = 0; // alpha 0
    int opaque = 0;      // alpha 255
    int total = 0;
    int transparentCorners = 0;
};

Coverage coverageOf(const QImage& image) {
    Coverage c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            c.transparent += alpha == 0;
            c.opaque += alpha == 255;
            ++c.total;
        }
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        c.transparentCorners += qAlpha(image.pixel(corner)) == 0;
    return c;
}

bool isLightGrey(QRgb p) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    return qAlpha(p) == 255 && std::min({r, g, b}) >= 160 && std::max({r, g, b}) <= 240 &&
           std::max({r, g, b}) - std::min({r, g, b}) <= 12;
}

// Every small picture with its own size and the boxes the window shows it in
// (on the house and, for the items that are taken, in their inventory slot).
struct Entry {
    const char* name;
    QSize own;
    std::vector<QSize> shown;
};

void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.name;
}

const std::vector<Entry> pictures = {
    {"ImageDisk", {24, 24}, {{24, 24}}},
    {"ImageList", {17, 17}, {{17, 17}, {34, 21}}},
    {"ImageLamp", {18, 18}, {{18, 18}, {27, 23}}},
    {"ImageClock", {20, 20}, {{20, 20}}},
    {"ImageDanie", {128, 32}, {{95, 27}}},
    {"ImageCzajnik", {64, 52}, {{35, 30}, {39, 34}}},
    {"ImageParasol", {32, 32}, {{32, 32}, {28, 26}}},
    {"ImageTeczka", {64, 62}, {{64, 62}, {33, 29}}},
    {"ImageKey", {16, 16}, {{16, 16}}},
    {"ImageBomb1", {64, 40}, {{50, 25}}},
    {"ImageBomb2", {64, 40}, {{50, 25}}},
    {"ImageApple", {16, 20}, {{16, 20}}},
    {"ImageEkran", {20, 20}, {{22, 24}}},
    {"ImageKlop", {32, 32}, {{32, 32}}},
    {"ImageBreakfast", {32, 32}, {{32, 32}}},
};

class ItemPicture : public ::testing::TestWithParam<Entry> {};

TEST_P(ItemPicture, DeclaresTheOwnSizeOfItsControl) {
    EXPECT_EQ(ownSize(itemResource(GetParam().name)), GetParam().own);
}

TEST_P(ItemPicture, IsSeeThroughAroundItsShapeAndClearlyVisibleInEveryBoxItIsShownIn) {
    const Entry& e = GetParam();
    std::vector<QSize> sizes = e.shown;
    sizes.push_back(e.own);
    for (QSize size : sizes) {
        const QImage image = render(itemResource(e.name), size);
        ASSERT_EQ(image.size(), size);
        const Coverage c = coverageOf(image);
        SCOPED_TRACE(testing::Message()
                     << e.name << " at " << size.width() << "x" << size.height() << ": " << c.opaque
                     << " opaque, " << c.transparent << " clear of " << c.total);
        EXPECT_GE(c.transparentCorners, 2); // no background box
        EXPECT_GE(c.transparent, 4);
        EXPECT_GE(c.opaque * 5, c.total); // enough of a thing to see
    }
}

INSTANTIATE_TEST_SUITE_P(WindowPictures, ItemPicture, ::testing::ValuesIn(pictures),
                         [](const auto& info) { return std::string(info.param.name); });

// Places that must show what lies beneath while the shape around them is
// drawn: points in the picture's own pixels, checked in every box the game
// shows the picture in.
struct Hole {
    const char* name;
    QSize own;
    QPointF inside;
    QPointF around;
    std::vector<QSize> shown;
};

void PrintTo(const Hole& h, std::ostream* os) {
    *os << h.name;
}

class SeeThroughPart : public ::testing::TestWithParam<Hole> {};

TEST_P(SeeThroughPart, ShowsWhatLiesBeneathWhileTheShapeAroundItIsSolid) {
    const Hole& h = GetParam();
    for (QSize size : h.shown) {
        const QImage image = render(itemResource(h.name), size);
        const QPoint hole = pixelAt(h.inside, h.own, size);
        const QPoint solid = pixelAt(h.around, h.own, size);
        SCOPED_TRACE(testing::Message()
                     << h.name << " at " << size.width() << "x" << size.height());
        EXPECT_EQ(qAlpha(image.pixel(hole)), 0) << "at " << hole.x() << "," << hole.y();
        EXPECT_EQ(qAlpha(image.pixel(solid)), 255) << "at " << solid.x() << "," << solid.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Holes, SeeThroughPart,
    ::testing::Values(
        // the gap under the briefcase's handle, and the handle's top
        Hole{"ImageTeczka", {64, 62}, {32, 12}, {32, 6}, {{64, 62}, {33, 29}}},
        // the hole of the key's bow, and the bow's left side
        Hole{"ImageKey", {16, 16}, {4.5, 7.5}, {1.5, 8}, {{16, 16}}},
        // the space between the kettle's lid and its handle, and the handle
        Hole{"ImageCzajnik", {64, 52}, {24, 13}, {16, 14}, {{35, 30}, {39, 34}, {64, 52}}},
        // the write-protect window of the diskette, and its shell
        Hole{"ImageDisk", {24, 24}, {5, 20}, {2.5, 20}, {{24, 24}}},
        // the clear glass between the lamp's filament wires, and the glass
        Hole{"ImageLamp", {18, 18}, {9, 10.5}, {5, 9}, {{18, 18}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerIcon, DrawsItsMonitorFrameInOpaqueLightGreyAroundABlueScreen) {
    const QImage image = render(itemResource("ImageEkran"), {20, 20});
    // the frame's left and right bars beside the screen, and its top
    const std::vector<QPoint> frame = {{3, 3},  {3, 6},  {3, 9}, {16, 3},
                                       {16, 6}, {16, 9}, {7, 1}, {12, 1}};
    for (QPoint p : frame) {
        const QRgb c = image.pixel(p);
        EXPECT_TRUE(isLightGrey(c))
            << "frame pixel " << p.x() << "," << p.y() << " is rgba(" << qRed(c) << "," << qGreen(c)
            << "," << qBlue(c) << "," << qAlpha(c) << ")";
    }
    const QRgb screen = image.pixel(8, 8);
    EXPECT_EQ(qAlpha(screen), 255);
    EXPECT_GT(qBlue(screen), qRed(screen) + 60);
}

struct Change {
    int changed = 0;        // pixels that differ
    int keptOfTheFirst = 0; // opaque pixels of the first that the second leaves alone
};

Change changeBetween(const QImage& a, const QImage& b) {
    Change c;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool same = a.pixel(x, y) == b.pixel(x, y);
            c.changed += !same;
            c.keptOfTheFirst += same && qAlpha(a.pixel(x, y)) == 255;
        }
    return c;
}

int sparkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qAlpha(p) == 255 && qRed(p) > 220 && qGreen(p) > 170 && qBlue(p) < 140;
        }
    return n;
}

TEST(Bomb, CatchingFireAddsOnlyTheYellowSparkToTheSameBomb) {
    for (QSize size : {QSize(64, 40), QSize(50, 25)}) {
        const QImage unlit = render(itemResource("ImageBomb1"), size);
        const QImage lit = render(itemResource("ImageBomb2"), size);
        const int bomb = coverageOf(unlit).opaque;
        const Change change = changeBetween(unlit, lit);
        SCOPED_TRACE(testing::Message()
                     << size.width() << "x" << size.height() << ": " << change.changed
                     << " pixels change, " << change.keptOfTheFirst << " of the bomb's " << bomb
                     << " stay");
        EXPECT_EQ(sparkPixels(unlit), 0);
        EXPECT_GE(sparkPixels(lit), size.width() * size.height() / 100);
        EXPECT_GE(change.changed, size.width() * size.height() / 40);
        EXPECT_GE(change.keptOfTheFirst * 5, bomb * 4); // the ball and the fuse stay as they were
    }
}

// The program's icon is one drawing shown from 16 to 256 pixels.
struct IconColours {
    int face = 0, jacket = 0, tie = 0, shirt = 0;
};

IconColours iconColours(const QImage& image) {
    IconColours c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 255)
                continue;
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            c.face += r > 200 && g > 150 && b < 120;
            c.jacket += b > 70 && r < 80 && g < 90 && b > r + 30;
            c.tie += r > 110 && g < 60 && b < 60;
            c.shirt += r > 225 && g > 225 && b > 225;
        }
    return c;
}

TEST(ProgramIcon, IsSquareAndShowsFaceJacketShirtAndTieAtEverySize) {
    const QString icon = ":/art/icon/mrkuz.svg";
    const QSize own = ownSize(icon);
    ASSERT_TRUE(own.isValid());
    EXPECT_EQ(own.width(), own.height());
    for (int side : {16, 32, 48, 256}) {
        const QImage image = render(icon, {side, side});
        const IconColours c = iconColours(image);
        const int area = side * side;
        SCOPED_TRACE(testing::Message() << side << " px: face " << c.face << ", jacket " << c.jacket
                                        << ", tie " << c.tie << ", shirt " << c.shirt);
        EXPECT_GE(coverageOf(image).transparentCorners, 2); // the shoulders reach the bottom
        EXPECT_GE(c.face * 8, area);
        EXPECT_GE(c.jacket * 12, area);
        EXPECT_GE(c.tie * 200, area);
        if (side >= 32) { // at 16 px the collar is only a lighter seam
            EXPECT_GE(c.shirt * 200, area);
        }
    }
}

} // namespace
