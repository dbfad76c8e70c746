/*
 * Checks the way of a picture from its SVG, through the files the build prepares, to the pixmap a
 * PictureStore hands out for drawing. Expected pixels come from a small hand-made image or from
 * rasterising the same SVG on the spot. Many tests are about memory rather than looks: they
 * compare pointers to see whether pixels were copied, or count resident pages to see whether these
 * were given back. Reading pixels brings their pages in again, so such a test has to count before
 * it compares.
 */
#include "Picture.h"

#include "Event.h"
#include "NoNewThreads.h"
#include "PictureFile.h"
#include "Pictures.h"
#include "ProgramPages.h"
#include "RecordingCuePlayer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <QtTest>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <system_error>
#include <thread>
#include <unistd.h>

using namespace mrkuz::ui;
using mrkuz::Obj;

// Has no init() or cleanup(): the tests make their own stores and games. The static helpers stand
// before the private slots, so Qt Test does not run them.
class PictureTest : public QObject {
    Q_OBJECT

    // A 6 x 5 raster picture on `background`: a ring of `figure` that
    // encloses one background pixel, and one pixel of `other` inside.
    static QImage fixture(QColor background, QColor figure, QColor other) {
        // The ring runs round (2, 2), which keeps the background colour, and `other` sits at (4,
        // 2), touching the ring from the right. The bottom left pixel (0, 4) is background, which
        // the transparency test builds on.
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

    // How many pages of [begin, begin + size) are in this process's memory
    // now (the present bit of /proc/self/pagemap); -1 when it cannot be read.
    static int residentPages(const void* begin, std::size_t size) {
        // The kernel keeps one 64-bit entry per virtual page, so addresses are turned into page
        // numbers, first and last included. With pages of 4096 bytes, 200 bytes that begin 4000
        // bytes into page 10 reach into page 11 and count as two. The size must be at least 1.
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto at = reinterpret_cast<std::uintptr_t>(begin);
        const std::uintptr_t first = at / page, last = (at + size - 1) / page;
        const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        std::vector<std::uint64_t> entries(last - first + 1);
        const auto bytes = static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t));
        // Entry n lies at offset n times 8. A short read counts as a failure, as the entries left
        // unfilled would pass for absent pages.
        const bool read = pread(fd, entries.data(), std::size_t(bytes),
                                off_t(first * sizeof(std::uint64_t))) == bytes;
        // Closed before the result is looked at, so the failing way out leaves no descriptor open.
        close(fd);
        if (!read)
            return -1;
        return int(std::count_if(entries.begin(), entries.end(),
                                 [](std::uint64_t e) { return (e >> 63) & 1; }));
    }

    // A column of cases: the pixel ratios the build prepares pictures at.
    static void theRatiosTheBuildPrepares() {
        // Adds the column as well as the rows, so a _data function that calls this needs nothing
        // else.
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }

private slots:
    void aPictureFileGivesBackEachPictureByItsLogicalSize() {
        QImage small = fixture(Qt::white, Qt::black, Qt::red);
        // Forty pixels wide but filed under a logical width of 20, as a picture for a ratio of 2
        // would be. The lookup must go by the logical size, not by the pixels.
        QImage wide(40, 3, QImage::Format_RGB16);
        wide.fill(QColor(0, 128, 255));
        const QByteArray file = picturefile::encode({{{6, 5}, small}, {{20, 3}, wide}});
        QCOMPARE(picturefile::decode(file, {6, 5}), small);
        const QImage back = picturefile::decode(file, {20, 3});
        QCOMPARE(back, wide);
        QCOMPARE(back.format(), QImage::Format_RGB16);
        // A size that no picture was filed under gives a null image, not the nearest match.
        QVERIFY(picturefile::decode(file, {7, 5}).isNull());
    }

    void thePictureOfAOnePictureFileKeepsTheFilesBufferAndOutlivesTheFile() {
        const QImage small = fixture(Qt::white, Qt::black, Qt::red);
        QByteArray file = picturefile::encode({{{6, 5}, small}});
        // Noted before the move, which hands the buffer over and leaves `file` without it.
        const char* buffer = file.constData();
        const QImage back = picturefile::decode(std::move(file), {6, 5});
        QCOMPARE(back, small);
        // The pixels lie within the first 128 bytes of the old buffer, so they were not copied,
        // and the image keeps that buffer alive although `file` has given it up.
        QVERIFY(reinterpret_cast<const char*>(back.constBits()) > buffer &&
                reinterpret_cast<const char*>(back.constBits()) < buffer + 128);
        QImage copy = back;
        // QImage shares its pixels until one of the copies is written to; the write must not show
        // through in `back`.
        copy.setPixelColor(0, 0, Qt::green); // a copy written to is a copy of its own
        QCOMPARE(back.pixelColor(0, 0), QColor(Qt::white));
    }

    void aPictureFileReadInPlaceLendsItsBytesAndACopyWrittenToIsItsOwn() {
        const QImage small = fixture(Qt::white, Qt::black, Qt::red);
        QImage wide(40, 3, QImage::Format_RGB16);
        wide.fill(QColor(0, 128, 255));
        const QByteArray file = picturefile::encode({{{6, 5}, small}, {{20, 3}, wide}});
        // The images made in place point into this array, so it has to outlive them, and it must
        // not be modified meanwhile.
        const char* begin = file.constData();
        for (const auto& [logical, picture] :
             {std::pair{QSize(6, 5), small}, {QSize(20, 3), wide}}) {
            const QImage back = picturefile::decodeInPlace(file, logical, 2.0);
            QCOMPARE(back.devicePixelRatio(), 2.0);
            QCOMPARE(back.format(), picture.format());
            QCOMPARE(back.size(), picture.size());
            // The first pixel of each line is enough to show that the lines start at the right
            // places.
            for (int y = 0; y < picture.height(); ++y)
                QCOMPARE(back.pixel(0, y), picture.pixel(0, y));
            const char* pixels = reinterpret_cast<const char*>(back.constBits());
            QVERIFY(pixels > begin && pixels < begin + file.size());
        }
        QVERIFY(picturefile::decodeInPlace(file, {7, 5}).isNull());
        // Runs with and without a change of the default-looking ratio, as setting one must not
        // make the image write into the file's bytes.
        for (qreal ratio : {1.0, 2.0}) { // written to, or given another ratio
            QImage copy = picturefile::decodeInPlace(file, {6, 5}, ratio);
            copy.setPixelColor(0, 0, Qt::green);
            QCOMPARE(copy.pixelColor(0, 0), QColor(Qt::green));
            QImage other = picturefile::decodeInPlace(file, {6, 5}, ratio);
            other.setDevicePixelRatio(3.0);
            QVERIFY(other.constBits() != copy.constBits());
        }
        // Read afresh from the same bytes: had the green gone into the file, it would show here.
        QCOMPARE(picturefile::decodeInPlace(file, {6, 5}).pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(picturefile::decode(file, {6, 5}), small); // the file unchanged
    }

    void aDamagedPictureFileGivesNothingAndIsNeverReadPast_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("unpacked") << false;
        QTest::newRow("read in place") << true;
    }
    void aDamagedPictureFileGivesNothingAndIsNeverReadPast() {
        QFETCH(bool, inPlace);
        // One call for both ways of reading, so that each kind of damage below is tried on both.
        const auto decode = [&](const QByteArray& file) {
            return inPlace ? picturefile::decodeInPlace(file, {6, 5})
                           : picturefile::decode(file, {6, 5});
        };
        const QImage small = fixture(Qt::white, Qt::black, Qt::red);
        const QByteArray file = picturefile::encode({{{6, 5}, small}});
        // Tries every shorter length from 0 up to one byte less than the file, so a cut in the
        // header, in the table or in the pixels is refused alike.
        for (qsizetype cut = 0; cut < file.size(); ++cut)
            QVERIFY2(decode(file.left(cut)).isNull(), qPrintable(QString::number(cut)));
        // Each damaged version starts from its own copy, which leaves `file` whole for the next
        // case.
        QByteArray garbled = file;
        garbled[8] = '\x7f'; // a count of pictures the file cannot hold
        QVERIFY(decode(garbled).isNull());
        QByteArray narrow = file; // lines too short for six pixels
        const qint64 oneByte = 1;
        // Overwrites the eight bytes at offset 16 + 40 = 56 with a line length of 1, where six
        // pixels of 32 bits need 24 bytes.
        std::memcpy(narrow.data() + 16 + 5 * 8, &oneByte, sizeof oneByte);
        QVERIFY(decode(narrow).isNull());
        QByteArray wrongMagic = file;
        wrongMagic[0] = 'X';
        QVERIFY(decode(wrongMagic).isNull());
    }

    // The prepared pictures are drawn from the program's own read-only data:
    // none is unpacked or copied into the process's memory.
    void everyPictureTheBuildPreparedIsDrawnFromWhereItLiesInTheProgram() {
        for (qreal ratio : {1.0, 2.0}) {
            PictureStore store(ratio);
            // The list comes from the store itself, so the ratio it was made for decides which
            // sizes are looked up.
            for (const auto& [picture, size] : picturesOfTheWindow(store)) {
                const QString resource = *ownPicture(picture);
                const QString name = QStringLiteral("%1 %2x%3 at %4")
                                         .arg(resource)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(ratio);
                const QResource file(preparedFile(resource, int(ratio)));
                QVERIFY2(file.isValid(), qPrintable(name));
                // In a compressed resource data() points at packed bytes, which could not be drawn
                // without unpacking them into memory first.
                QCOMPARE(file.compressionAlgorithm(), QResource::NoCompression);
                const uchar* begin = file.data();
                const QImage image = preparedImage(resource, size, ratio);
                QVERIFY2(!image.isNull(), qPrintable(name));
                // A pointer between the ends of the resource proves that the image uses those
                // bytes and not a copy.
                QVERIFY2(image.constBits() > begin && image.constBits() < begin + file.size(),
                         qPrintable(name));
            }
        }
    }

    void theBottomLeftColourVanishesEverywhereEnclosedPixelsIncluded_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("kept");
        // This row and the next swap roles: silver vanishes in one and stays in the other. The
        // colour to remove must therefore come from the bottom left pixel and cannot be a fixed
        // one.
        QTest::newRow("silver items") << QColor(192, 192, 192) << QColor(0, 191, 191);
        QTest::newRow("the computer icon on teal keeps its silver")
            << QColor(0, 191, 191) << QColor(192, 192, 192);
        QTest::newRow("white advertisement") << QColor(Qt::white) << QColor(192, 192, 192);
    }
    void theBottomLeftColourVanishesEverywhereEnclosedPixelsIncluded() {
        QFETCH(QColor, background);
        QFETCH(QColor, kept);
        const QImage result = withBottomLeftTransparent(fixture(background, Qt::black, kept));
        // The bottom left pixel itself, row 4 of 5.
        QCOMPARE(qAlpha(result.pixel(0, 4)), 0);
        QCOMPARE(qAlpha(result.pixel(2, 2)), 0); // enclosed by the ring
        // The opposite corner, which shows that the colour goes in the whole picture and not just
        // around the pixel it was taken from.
        QCOMPARE(qAlpha(result.pixel(5, 0)), 0);
        QCOMPARE(result.pixelColor(1, 1), QColor(Qt::black));
        QCOMPARE(result.pixelColor(4, 2), kept);
    }

    void aPictureIsRasterisedAtTheScreensPixelRatio() {
        for (qreal dpr : {1.0, 2.0}) {
            const QPixmap key =
                rasterise(QStringLiteral(":/art/items/ImageKey.svg"), {16, 16}, dpr);
            // At a ratio of 2 the key has 32 x 32 pixels but still takes up 16 x 16 on the screen.
            QCOMPARE(key.size(), QSize(16, 16) * dpr);
            QCOMPARE(key.devicePixelRatio(), dpr);
            QCOMPARE(key.deviceIndependentSize(), QSizeF(16, 16));
        }
    }

    void aPictureTheBuildPreparedLooksLikeOneRasterisedNow_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("dpr");
        // Zero asks for identical pixels. A five-bit channel has steps of 255 / 31, about 8, so
        // the 10 allowed for the 16-bit picture is little more than one step.
        QTest::addColumn<int>("tolerance"); // per channel
        QTest::newRow("an item, exactly")
            << ":/art/items/ImageKey.svg" << QSize(16, 16) << 1.0 << 0;
        QTest::newRow("a frame at 2x, exactly") << ":/art/hero/Image3.svg" << kHeroBox << 2.0 << 0;
        QTest::newRow("the boss, with its gaps, exactly")
            << ":/art/scene/ImageBoss.svg" << QSize(745, 486) << 1.0 << 0;
        QTest::newRow("the house, in the window's 32 bits, exactly")
            << ":/art/scene/ImageDom.svg" << QSize(745, 486) << 1.0 << 0;
        // 16 bits a pixel, dithered: within a step of the five-bit channels.
        QTest::newRow("the bathroom at 2x, in 16 bits")
            << ":/art/scene/ImageWC.svg" << QSize(745, 486) << 2.0 << 10;
    }
    void aPictureTheBuildPreparedLooksLikeOneRasterisedNow() {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(qreal, dpr);
        QFETCH(int, tolerance);
        const QPixmap ready = prepared(resource, size, dpr);
        QCOMPARE(ready.devicePixelRatio(), dpr);
        // Both are brought to one format, so the loop compares plain channel values whatever
        // formats the two came in.
        const QImage a = ready.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage b =
            rasterise(resource, size, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
        // Checked first, because the loop uses the bounds of a for both images.
        QCOMPARE(a.size(), b.size());
        int worst = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                // Keeps the largest difference of any channel, alpha included, over the whole
                // picture; one bad pixel is enough to fail.
                worst =
                    std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        QVERIFY2(worst <= tolerance,
                 qPrintable(QStringLiteral("worst channel difference %1").arg(worst)));
    }

    void theFirstFrameOfANewGameDrawsTheHouseAloneAndAStartedGameItsHeroToo() {
        mrkuz::test::RecordingCuePlayer sound;
        mrkuz::Game game(sound, "SOUND");
        PictureStore store(1.0);
        const std::vector<std::pair<Obj, QSize>> house = {{Obj::ImageDom, kSceneSize}};
        // Compares the whole list, so one picture more than the house would fail, even before the
        // game is activated.
        QCOMPARE(picturesShownIn(game.state(), store), house);

        // The same order as in the window: activation first, then the click that starts the game.
        game.FormActivate(mrkuz::kUsualOuterWidth);
        game.Label1Click();
        const auto shown = picturesShownIn(game.state(), store);
        // The house leads the list here too, with the pictures drawn over it following.
        QCOMPARE(shown.front(), house.front());
        const auto hero = std::find_if(shown.begin(), shown.end(),
                                       [](const auto& p) { return isWalkingFrame(p.first); });
        QVERIFY(hero != shown.end());
        QCOMPARE(hero->second, kHeroBox);
        for (const auto& [picture, size] : shown)
            QVERIFY2(picture != Obj::ImageBoss && picture != Obj::ImageKoniec,
                     "an ending's picture in a game just started");
    }

    // What the window recomputes after an event rests on this: a control
    // whose visible flag, copy and (for the hero) place are as they were
    // draws what it drew.
    void aControlsViewChangesOnlyWithItsFlagItsCopyOrTheHerosPlace() {
        mrkuz::test::RecordingCuePlayer sound;
        mrkuz::Game game(sound, "SOUND");
        PictureStore store(1.0);
        game.FormActivate(mrkuz::kUsualOuterWidth);
        // A fixed seed makes a failing run repeat with the same standard library, so the event
        // that broke the rule can be found again.
        std::mt19937 random(20261225u);
        const mrkuz::Event events[] = {
            mrkuz::event::KeyDown{mrkuz::key::kRight},
            mrkuz::event::KeyDown{mrkuz::key::kLeft},
            mrkuz::event::KeyDown{mrkuz::key::kUp},
            mrkuz::event::KeyDown{mrkuz::key::kDown},
            mrkuz::event::KeyDown{mrkuz::key::kSpace},
            mrkuz::event::KeyUp{mrkuz::key::kRight},
            mrkuz::event::Use{},
            mrkuz::event::WalkTick{},
            mrkuz::event::ClockTick{},
            mrkuz::event::Start{},
        };
        // One weight for each event above, in the same order, so a new event needs a weight here.
        // They add up to 111: a Right press comes in about 27% of the draws and a Start in about
        // 1%, which leaves the hero long walks between restarts.
        std::discrete_distribution<std::size_t> pick{30, 30, 8, 8, 8, 6, 6, 10, 4, 1};
        int changes = 0;
        for (int i = 0; i < 5000; ++i) {
            // A copy, not a reference, since the event below changes the game's state in place.
            const mrkuz::GameState before = game.state();
            mrkuz::apply(game, events[pick(random)], mrkuz::kUsualOuterWidth);
            for (auto layers : {sceneLayers(), statusLayersBelowText(), statusLayersAboveText()})
                for (const Control& c : layers) {
                    // True means that the view may have changed, so nothing is claimed about it.
                    // The error looked for is the other one: false for a control whose view did
                    // change, which the window would leave stale.
                    if (viewMayDiffer(c, before, game.state())) {
                        ++changes;
                        continue;
                    }
                    QVERIFY2(viewOf(c, before, store) == viewOf(c, game.state(), store),
                             nameOf(c.obj).data());
                }
        }
        // A run in which nothing was reported as changed would have tested little, so it does not
        // pass.
        QVERIFY(changes > 0);
    }

    void picturesUnpackedAheadAreThePicturesUnpackedWhenAsked() {
        const std::vector<std::pair<Obj, QSize>> wanted = {{Obj::ImageDom, kSceneSize},
                                                           {Obj::ImageKey, {16, 16}}};
        // At a ratio the build has no pictures for, so that they are
        // rasterised on the thread (those of the build are read in place).
        PictureStore ahead(1.75), asked(1.75);
        // Shows first that this store does work ahead; otherwise both stores would take the same
        // path and the comparison would say nothing.
        QVERIFY(ahead.preparesAhead());
        ahead.unpackAhead(wanted);
        // Asked for straight away, whether or not the work ahead is finished, so pixmap() has to
        // give the full picture either way.
        for (const auto& [picture, size] : wanted) {
            const QPixmap a = ahead.pixmap(picture, size), b = asked.pixmap(picture, size);
            QVERIFY(!a.isNull());
            QCOMPARE(a.toImage(), b.toImage());
            QCOMPARE(a.toImage().format(), b.toImage().format());
        }
    }

    void withNoThreadToSpareThePicturesAreUnpackedWhenAsked() {
        // In force until the test ends, so it covers the store's attempt to start a thread as
        // well.
        const mrkuz::test::NoNewThreads noThreads;
        // Confirms that threads really cannot be started now, or the rest would pass without
        // testing the fallback.
        QVERIFY_THROWS_EXCEPTION(std::system_error, std::thread([] {}));
        PictureStore store(1.75);
        // Must swallow the failure to start a thread; the picture is then made in the call of
        // pixmap() below.
        store.unpackAhead({{Obj::ImageDom, kSceneSize}});
        const QPixmap house = store.pixmap(Obj::ImageDom, kSceneSize);
        QVERIFY(!house.isNull());
        QCOMPARE(house.devicePixelRatio(), 1.75);
    }

    void aSceneKeptAtSixteenBitsIsDrawnFromThirtyTwoOnAScreenOfThirtyTwo_data() {
        theRatiosTheBuildPrepares();
    }
    void aSceneKeptAtSixteenBitsIsDrawnFromThirtyTwoOnAScreenOfThirtyTwo() {
        QFETCH(qreal, ratio);
        // Widening makes sense on a screen deeper than 16 bits, so the test insists on one.
        QCOMPARE_GT(QGuiApplication::primaryScreen()->depth(), 16);
        PictureStore store(ratio);
        store.prepare(Obj::ImageKoniec, kSceneSize);
        const QImage kept = preparedImage(*ownPicture(Obj::ImageKoniec), kSceneSize, ratio);
        // The premise of the test: the build keeps this scene at 16 bits, while the store must
        // hand it out at 32.
        QCOMPARE(kept.format(), QImage::Format_RGB16);
        const QImage drawn = store.pixmap(Obj::ImageKoniec, kSceneSize).toImage();
        QCOMPARE(drawn.format(), QImage::Format_RGB32);
        QCOMPARE(drawn.size(), kSceneSize * ratio);
        QCOMPARE(drawn.devicePixelRatio(), ratio);
        // Once widened, the 16 bits are not kept in the process's memory.
        const int pages = residentPages(kept.constBits(), std::size_t(kept.sizeInBytes()));
        QVERIFY2(pages >= 0 && pages <= 2,
                 qPrintable(QStringLiteral("%1 pages resident").arg(pages)));
        // The same pixels as the picture the build kept.
        QCOMPARE(drawn, kept.convertToFormat(QImage::Format_RGB32));
    }

    void aPictureWithoutTransparencyComesInTheScreensFormatAtEveryRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1 (prepared by the build)") << 1.0;
        QTest::newRow("ratio 1.75 (rasterised now)") << 1.75;
        QTest::newRow("ratio 3 (rasterised now)") << 3.0;
    }
    void aPictureWithoutTransparencyComesInTheScreensFormatAtEveryRatio() {
        QFETCH(qreal, ratio);
        // Newly made, so it cannot yet know that the house is opaque; that is learnt when the
        // pixmap is made, as the checks before and after show.
        PictureStore store(ratio);
        // The house lets nothing through: a plain copy of the screen's
        // format, with the pixels it is rasterised with.
        QVERIFY(!store.knownOpaque(Obj::ImageDom, kSceneSize));
        const QImage house = store.pixmap(Obj::ImageDom, kSceneSize).toImage();
        QCOMPARE(house.format(), QImage::Format_RGB32);
        QVERIFY(store.knownOpaque(Obj::ImageDom, kSceneSize));
        // Converted because the kept picture may have another format, while the pixels are what
        // counts.
        const QImage made = preparedImage(*ownPicture(Obj::ImageDom), kSceneSize, ratio)
                                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(house, made);
        // The hero is drawn over the scene: he keeps his transparency.
        const QPixmap hero = store.pixmap(Obj::Image1, kHeroBox);
        // Losing the alpha channel would draw him as a filled box over the scene.
        QVERIFY(hero.hasAlphaChannel());
        QVERIFY(!store.knownOpaque(Obj::Image1, kHeroBox));
    }

    void aNewRatioWhileUnpackingAheadGivesPicturesAtTheNewRatio() {
        PictureStore store(1.75);
        store.unpackAhead({{Obj::ImageDom, kSceneSize}});
        // Changed right after the work at 1.75 was ordered. A picture from that work, finished or
        // not, must not be handed out for the new ratio.
        store.setDevicePixelRatio(2.0);
        const QPixmap house = store.pixmap(Obj::ImageDom, kSceneSize);
        QCOMPARE(house.devicePixelRatio(), 2.0);
        QCOMPARE(house.size(), kSceneSize * 2);
    }

    void aSceneDrawnWholeGivesItsPagesBackAndIsDrawnTheSameAgain_data() {
        theRatiosTheBuildPrepares();
    }
    void aSceneDrawnWholeGivesItsPagesBackAndIsDrawnTheSameAgain() {
        QFETCH(qreal, ratio);
        PictureStore store(ratio);
        const QPixmap house = store.pixmap(Obj::ImageDom, kSceneSize);
        // Shares its pixels with the pixmap, so its address serves to count the pages the drawing
        // uses.
        const QImage pixels = house.toImage();
        // Draws on a fresh black image each time, so pixels outside the requested part stay black
        // and nothing from an earlier call shows through.
        const auto drawn = [&](const QRegion& part) {
            QImage screen(kSceneSize * ratio, QImage::Format_RGB32);
            screen.setDevicePixelRatio(ratio);
            screen.fill(Qt::black);
            QPainter painter(&screen);
            drawPicture(painter, {0, 0}, house, part);
            return screen;
        };
        const QRect scene({0, 0}, kSceneSize);
        const QImage first = drawn(scene);
        // Counted before the comparison below, which reads the whole picture and brings its pages
        // in again.
        const int pages = residentPages(pixels.constBits(), std::size_t(pixels.sizeInBytes()));
        // None of the house's pages is kept, but at most one at each end.
        QVERIFY2(pages >= 0 && pages <= 2,
                 qPrintable(QStringLiteral("%1 pages resident").arg(pages)));
        QCOMPARE(first, pixels);
        // A step's part keeps what it read; the scene drawn whole again is
        // the same, and so is the step's part drawn on its own.
        const QRect step(300, 380, kHeroBox.width() + 10, kHeroBox.height());
        const QImage part = drawn(step);
        const int stepLines = int(step.height() * ratio);
        // The step is in logical units, while images are cut in pixels: at a ratio of 2 its corner
        // (300, 380) becomes (600, 760).
        const QRect pixelsOfStep(step.topLeft() * ratio, step.size() * ratio);
        // The comparison above has left the whole picture in memory, so this shows that drawing a
        // part gives nothing back. The division rounds down to the pages the lines surely fill.
        QCOMPARE_GE(residentPages(pixels.constScanLine(pixelsOfStep.y()),
                                  std::size_t(stepLines * pixels.bytesPerLine())),
                    stepLines * pixels.bytesPerLine() / int(sysconf(_SC_PAGESIZE)));
        QCOMPARE(part.copy(pixelsOfStep), pixels.copy(pixelsOfStep));
        // Draws the whole scene once more, after its pages have been given back once and read
        // again.
        QCOMPARE(drawn(scene), first);
    }

    void aNewRatioKeepsNoPageOfThePicturesOfTheOldOne() {
        PictureStore store(1.0);
        const QImage hero = store.pixmap(Obj::Image1, kHeroBox).toImage();
        QImage screen(kHeroBox, QImage::Format_RGB32);
        // The target is left uninitialised because its content does not matter; the drawing is
        // there to read the source.
        QPainter(&screen).drawImage(0, 0, hero); // reads all of it
        const auto bytes = std::size_t(hero.sizeInBytes());
        // Makes sure that there are pages to lose, or the zero below would prove nothing.
        QCOMPARE_GT(residentPages(hero.constBits(), bytes), 0);
        store.setDevicePixelRatio(2.0);
        // The image still points at the program's data, so its address stays valid for counting
        // after the store has moved on. Even the pages at the ends must be gone.
        QCOMPARE(residentPages(hero.constBits(), bytes), 0);
        QCOMPARE(store.pixmap(Obj::Image1, kHeroBox).devicePixelRatio(), 2.0);
    }

    // Only the program's own read-only data is ever given back: memory of
    // the process's own would lose what it holds.
    void pagesOutsideTheProgramsReadOnlyDataAreNeverGivenBack() {
        const auto page = std::size_t(sysconf(_SC_PAGESIZE));
        // Sixteen pages long, so wherever the vector begins, at least 15 whole pages lie inside it
        // and could be dropped by mistake.
        std::vector<unsigned char> own(16 * page, 0x5a);
        programPages::giveBack(own.data(), own.size());
        QVERIFY(std::all_of(own.begin(), own.end(), [](unsigned char b) { return b == 0x5a; }));
        // The pages of a picture given back hold, read again, what they held.
        const QResource file(preparedFile(*ownPicture(Obj::ImageDom), 1));
        QVERIFY(file.isValid());
        // Covers the whole resource, so the picture read next has to come back from the program's
        // file.
        programPages::giveBack(file.data(), std::size_t(file.size()));
        QCOMPARE(preparedImage(*ownPicture(Obj::ImageDom), kSceneSize, 1.0)
                     .convertToFormat(QImage::Format_RGB32),
                 rasterise(*ownPicture(Obj::ImageDom), kSceneSize, 1.0)
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32));
    }

    void aMissingPictureIsAnErrorNotAnEmptyPicture() {
        // Thrown at once, so a wrong resource name is noticed here and not as a gap in the drawn
        // scene.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 rasterise(QStringLiteral(":/art/none.svg"), {8, 8}, 1.0));
        // Asking for the size of a missing picture does not throw; an invalid QSize says that
        // there is none.
        QVERIFY(!ownSize(QStringLiteral(":/art/none.svg")).isValid());
    }
};

// Also creates the application object, without which no QPixmap may be made.
QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
