#include "Picture.h"

#include <QGuiApplication>
#include <QtTest>

using namespace mrkuz::ui;

class PictureTest : public QObject {
    Q_OBJECT

    // A 6 x 5 raster picture on `background`: a ring of `figure` that
    // encloses one background pixel, and one pixel of `other` inside.
    static QImage fixture(QColor background, QColor figure, QColor other) {
        QImage image(6, 5, QImage::Format_RGB32);
        image.fill(background);
        for (int x = 1; x <= 3; ++x) {
            image.setPixelColor(x, 1, figure);
            image.setPixelColor(x, 3, figure);
        }
        image.setPixelColor(1, 2, figure);
        image.setPixelColor(3, 2, figure);
        image.setPixelColor(4, 2, other);
        return image;
    }

private slots:
    void theBottomLeftColourVanishesEverywhereEnclosedPixelsIncluded_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("kept");
        QTest::newRow("silver items") << QColor(192, 192, 192) << QColor(0, 191, 191);
        QTest::newRow("the computer icon on teal keeps its silver")
            << QColor(0, 191, 191) << QColor(192, 192, 192);
        QTest::newRow("white advertisement") << QColor(Qt::white) << QColor(192, 192, 192);
    }
    void theBottomLeftColourVanishesEverywhereEnclosedPixelsIncluded() {
        QFETCH(QColor, background);
        QFETCH(QColor, kept);
        const QImage result = withBottomLeftTransparent(fixture(background, Qt::black, kept));
        QCOMPARE(qAlpha(result.pixel(0, 4)), 0);
        QCOMPARE(qAlpha(result.pixel(2, 2)), 0); // enclosed by the ring
        QCOMPARE(qAlpha(result.pixel(5, 0)), 0);
        QCOMPARE(result.pixelColor(1, 1), QColor(Qt::black));
        QCOMPARE(result.pixelColor(4, 2), kept);
    }

    void aPictureIsRasterisedAtTheScreensPixelRatio() {
        for (qreal dpr : {1.0, 2.0}) {
            const QPixmap key = rasterise(QStringLiteral(":/art/items/ImageKey.svg"), {16, 16}, dpr);
            QCOMPARE(key.size(), QSize(16, 16) * dpr);
            QCOMPARE(key.devicePixelRatio(), dpr);
            QCOMPARE(key.deviceIndependentSize(), QSizeF(16, 16));
        }
    }

    void aMissingPictureIsAnErrorNotAnEmptyPicture() {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 rasterise(QStringLiteral(":/art/none.svg"), {8, 8}, 1.0));
        QVERIFY(!ownSize(QStringLiteral(":/art/none.svg")).isValid());
    }
};

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
