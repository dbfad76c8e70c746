// The dialogs' pictures as the game rasterises them: the About box's strip of
// frames, the glyphs and the television set.
#include "AboutBox.h"
#include "Picture.h"

#include <QGuiApplication>
#include <QTest>

using namespace mrkuz::ui;

namespace {

const QString Strip = QStringLiteral(":/art/dialogs/AboutStrip.svg");

// Frames are squares stacked top to bottom, so the strip's width is also the height of one frame
// and the same index works at either ratio: frame 3 starts at row 180 of a strip 60 wide and at
// row 360 of one 120 wide. A strip of 60 by 2700 holds frames 0 to 44; past the end QImage::copy
// fills in blank pixels instead of failing.
QImage frameOf(const QImage& strip, int k) {
    const int side = strip.width();
    return strip.copy(0, k * side, side, side);
}

} // namespace

class DialogArt : public QObject {
    Q_OBJECT

    void bothRatios() {
        // Declared outside the private slots, so Qt Test does not run this as a test of its own.
        // The column name has to match the variable in QFETCH(qreal, ratio).
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("at 1x") << qreal(1);
        QTest::newRow("at 2x") << qreal(2);
    }

private slots:
    void eachPictureDeclaresItsOwnSize_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::newRow("the About strip") << Strip << QSize(60, 2700);
        QTest::newRow("the About OK glyph") << ":/art/dialogs/AboutBitBtn1.svg" << QSize(18, 18);
        QTest::newRow("the Reklama glyph") << ":/art/dialogs/AboutBitBtn2.svg" << QSize(20, 20);
        QTest::newRow("the advertisement's OK glyph")
            << ":/art/dialogs/ReklamaBitBtn1.svg" << QSize(16, 16);
        QTest::newRow("the television set") << ":/art/dialogs/ReklamaImage1.svg" << QSize(280, 377);
    }
    void eachPictureDeclaresItsOwnSize() {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QCOMPARE(ownSize(resource), size);
    }

    void everyFrameCoversItsWholeSquare_data() { bothRatios(); }
    void everyFrameCoversItsWholeSquare() {
        QFETCH(qreal, ratio);
        const QImage strip = rasterise(Strip, QSize(60, 2700), ratio).toImage();
        // QImage::size counts device pixels, so at 2x the strip must measure 120 by 5400.
        QCOMPARE(strip.size(), QSize(60, 2700) * ratio);
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                if (qAlpha(strip.pixel(x, y)) != 255)
                    QFAIL(qPrintable(QString("see-through at %1,%2").arg(x).arg(y)));
    }

    void framesOfTheSamePoseArePixelForPixelEqual_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("sameAs");
        for (const qreal ratio : {1.0, 2.0}) {
            const auto row = [&](int frame, int sameAs) {
                QTest::addRow("%gx: frame %d equals frame %d", ratio, frame, sameAs)
                    << ratio << frame << sameAs;
            };
            // Frame 21 gives 8 + 13 % 8 = 13, so 16 to 23 and 24 to 31 each map onto 8 to 15.
            for (int k = 16; k <= 31; ++k)
                row(k, 8 + (k - 8) % 8); // the wave, twice more
            for (int k = 32; k <= 38; ++k)
                row(k, 39 - k); // the arm coming down: 7 to 1
            for (int k = 39; k <= 44; ++k)
                row(k, 0); // at rest
        }
    }
    void framesOfTheSamePoseArePixelForPixelEqual() {
        QFETCH(qreal, ratio);
        QFETCH(int, frame);
        QFETCH(int, sameAs);
        const QImage strip = rasterise(Strip, QSize(60, 2700), ratio).toImage();
        QVERIFY(frameOf(strip, frame) == frameOf(strip, sameAs));
    }

    void theSixteenPosesAllDiffer_data() { bothRatios(); }
    void theSixteenPosesAllDiffer() {
        QFETCH(qreal, ratio);
        // Rasterised once for all 120 pairs. If two of these frames were alike, the comparisons of
        // repeated frames could pass without showing which pose they hold.
        const QImage strip = rasterise(Strip, QSize(60, 2700), ratio).toImage();
        // 0 at rest, 1 to 7 raising the arm, 8 to 15 one swing of the wave
        for (int a = 0; a < 16; ++a)
            for (int b = a + 1; b < 16; ++b)
                QVERIFY2(frameOf(strip, a) != frameOf(strip, b),
                         qPrintable(QString("frames %1 and %2 are alike").arg(a).arg(b)));
    }

    void theAboutBoxHoldsTheStripAtTheScreensRatio() {
        TAboutBox box;
        const QImage& strip = box.ImageSource->picture();
        const qreal ratio = box.screen()->devicePixelRatio();
        QCOMPARE(strip.devicePixelRatio(), ratio);
        // QImage's comparison takes a different pixel format as a difference, so the fresh strip
        // is first converted to the format the box keeps.
        QVERIFY(strip ==
                rasterise(Strip, QSize(60, 2700), ratio).toImage().convertToFormat(strip.format()));
    }
};

QTEST_MAIN(DialogArt)
#include "test_dialog_art.moc"
