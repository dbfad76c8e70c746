// Mr Kuz as the game shows him: the sixteen walking frames pressed into the
// 49 x 81 hero box (and its HiDPI double), and the dead hero pressed into his
// 89 x 73 box.

#include "ArtSupport.h"
#include "Layout.h"
#include "Picture.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

using mrkuz::ui::ownSize;

const QSize heroBox = mrkuz::ui::kHeroBox;
const QSize deadBox(89, 73);
const QString deadResource = ":/art/hero/ImageDead.svg";

// Image1..Image8 face right, Image9..Image16 face left; frame 0 is standing.
QString frameResource(int control) {
    return QString(":/art/hero/Image%1.svg").arg(control);
}
int rightControl(int frame) {
    return frame + 1;
}
int leftControl(int frame) {
    return frame + 9;
}

using mrkuz::test::render;

int largestChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

struct Difference {
    int pixels = 0;  // pixels that differ by more than the antialiasing allowance
    int largest = 0; // largest difference of any channel at any pixel
};

// Antialiased edges round differently when a drawing is mirrored (the
// rasteriser is not symmetric): a few edge pixels move by up to a quarter of
// their coverage. Anything beyond that is a different picture.
constexpr int antialiasLevels = 32;
constexpr int neverInAntialiasing = 96;

Difference differenceOf(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int c = largestChannelDifference(a.pixel(x, y), b.pixel(x, y));
            d.pixels += c > antialiasLevels;
            d.largest = std::max(d.largest, c);
        }
    return d;
}

// Alike: under one pixel in a hundred differs beyond the allowance, and none
// by more than antialiasing ever moves a pixel.
bool looksAlike(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    const Difference d = differenceOf(a, b);
    return d.pixels * 100 < a.width() * a.height() && d.largest <= neverInAntialiasing;
}

// Pixels whose coverage changes by more than a quarter from one picture to
// the other: how far the figure's outline moved.
int silhouetteChange(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 64;
    return n;
}

bool rowHasSolidPixel(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) > 128)
            return true;
    return false;
}

// ---------------------------------------------------------------- mirroring

class MirroredPair : public ::testing::TestWithParam<int> {};

TEST_P(MirroredPair, LeftFrameMatchesTheMirrorOfItsOwnRightFrameAndOfNoOther) {
    const int frame = GetParam();
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "device pixel ratio " << dpr);
        const QImage left = render(frameResource(leftControl(frame)), heroBox, dpr);
        ASSERT_EQ(left.size(), heroBox * dpr);
        for (int other = 0; other < 8; ++other) {
            const QImage mirrored =
                render(frameResource(rightControl(other)), heroBox, dpr).mirrored(true, false);
            const Difference d = differenceOf(left, mirrored);
            if (other == frame) {
                EXPECT_TRUE(looksAlike(left, mirrored))
                    << "Image" << leftControl(frame) << ": " << d.pixels
                    << " pixels differ from the mirrored Image" << rightControl(frame)
                    << ", by up to " << d.largest;
                std::printf("Image%d against mirrored Image%d at %gx: %d pixels beyond %d levels, "
                            "largest difference %d\n",
                            leftControl(frame), rightControl(frame), dpr, d.pixels, antialiasLevels,
                            d.largest);
            } else {
                EXPECT_FALSE(looksAlike(left, mirrored))
                    << "Image" << leftControl(frame) << " passes for the mirrored Image"
                    << rightControl(other) << " (" << d.pixels << " pixels differ)";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HeroFrames, MirroredPair, ::testing::Range(0, 8));

// ---------------------------------------------------------------- every frame

class HeroFrame : public ::testing::TestWithParam<int> {};

TEST_P(HeroFrame, ReachesTheTopAndStandsOnTheBottomEdgeWithClearCorners) {
    const QImage image = render(frameResource(GetParam()), heroBox);
    ASSERT_EQ(image.size(), heroBox);
    const int bottom = heroBox.height() - 1, right = heroBox.width() - 1;
    EXPECT_TRUE(rowHasSolidPixel(image, 0) || rowHasSolidPixel(image, 1)) << "head below the top";
    EXPECT_TRUE(rowHasSolidPixel(image, bottom) || rowHasSolidPixel(image, bottom - 1))
        << "feet above the bottom edge";
    for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
}

// The colours of Mr Kuz as seen at 49 x 81: blue suit, skin of the bald head,
// hands and nose, a red tie, a white shirt front, black shoes at the bottom.
TEST_P(HeroFrame, ShowsBlueSuitSkinRedTieWhiteShirtAndBlackShoes) {
    const QImage image = render(frameResource(GetParam()), heroBox);
    int suit = 0, skin = 0, tie = 0, shirt = 0, shoes = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 255)
                continue;
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            suit += b > 140 && b > r + 70 && b > g + 30;
            skin += r > 215 && g > 150 && g < 225 && b > 110 && b < 200 && r > b + 40;
            tie += r > 170 && g < 70 && b < 70;
            shirt += r > 225 && g > 225 && b > 225;
            shoes += y >= image.height() - 8 && r < 50 && g < 50 && b < 50;
        }
    SCOPED_TRACE(testing::Message() << "suit " << suit << ", skin " << skin << ", tie " << tie
                                    << ", shirt " << shirt << ", shoes " << shoes);
    EXPECT_GE(suit, 300);
    EXPECT_GE(skin, 60);
    EXPECT_GE(tie, 3);
    EXPECT_GE(shirt, 2);
    EXPECT_GE(shoes, 6);
}

INSTANTIATE_TEST_SUITE_P(HeroFrames, HeroFrame, ::testing::Range(1, 17));

// ---------------------------------------------------------------- animation

// While he walks the frames run 0, 1, ..., 7, 0, 1, ...; a key release shows
// frame 0 again. Each step of that cycle must visibly move him, and the
// standing frame must stand apart from every phase of the stride.
TEST(HeroWalk, EveryStepOfTheCycleMovesTheFigureAndStandingDiffersFromEveryStridePhase) {
    constexpr int clearlyDifferent = 60; // pixels of outline, of 3969 in the box
    std::vector<QImage> frames;
    for (int frame = 0; frame < 8; ++frame)
        frames.push_back(render(frameResource(rightControl(frame)), heroBox));
    for (int frame = 0; frame < 8; ++frame) {
        const int next = (frame + 1) % 8;
        const int change = silhouetteChange(frames[frame], frames[next]);
        EXPECT_GE(change, clearlyDifferent) << "frame " << frame << " to " << next;
        std::printf("frame %d -> %d: outline changes in %d pixels\n", frame, next, change);
    }
    for (int frame = 1; frame < 8; ++frame) {
        const int change = silhouetteChange(frames[0], frames[frame]);
        EXPECT_GE(change, clearlyDifferent) << "standing against frame " << frame;
        std::printf("standing vs frame %d: %d pixels\n", frame, change);
    }
}

// ---------------------------------------------------------------- the dead hero

TEST(DeadHero, IsTallerThanWideButPressedIntoAWideBoxLeavesClearSpaceAroundTheFigure) {
    const QSize own = ownSize(deadResource);
    ASSERT_TRUE(own.isValid());
    EXPECT_GT(own.height(), own.width());
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "device pixel ratio " << dpr);
        const QImage image = render(deadResource, deadBox, dpr);
        ASSERT_EQ(image.size(), deadBox * dpr);
        int solid = 0, border = 0;
        const int w = image.width(), h = image.height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                solid += alpha > 128;
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                    border += alpha > 0;
            }
        std::printf("dead hero at %gx: %d of %d pixels solid\n", dpr, solid, w * h);
        EXPECT_GE(solid * 5, w * h) << "the figure should cover a fifth of the box or more";
        EXPECT_LE(solid * 5, w * h * 3) << "the figure should leave most of the box clear";
        EXPECT_EQ(border, 0) << "pixels touched along the edge of the box";
    }
}

} // namespace
