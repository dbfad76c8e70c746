// Sizes, full screen, pause and the keyboard shortcuts of the main window.
// Runs on an offscreen platform with a large screen and a small one beside it.
#include "ErrorBox.h"
#include "IdleWork.h"
#include "KeysDialog.h"
#include "Layout.h"
#include "MainForm.h"
#include "PauseOverlay.h"
#include "Picture.h"
#include "PointerHider.h"
#include "SceneView.h"
#include "ScreenPixels.h"
#include "ShownGame.h"
#include "StatusPanel.h"
#include "ViewSizes.h"

#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QtTest>
#include <cmath>
#include <map>
#include <memory>

using namespace mrkuz;
using namespace mrkuz::ui;

namespace {

// The mean difference of two pictures of the same size, per channel (0 to 255).
double meanDifference(const QImage& a, const QImage& b) {
    // Both pictures go to 32-bit RGB first, so pixel() reads them alike whatever format they came
    // in, and transparency plays no part in the sum.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    // Pictures of unequal size count as wholly different: 255 is the largest mean there can be, so
    // a test that asks for a small difference fails rather than reading past an edge.
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            // The three channels add up unsigned, so a brighter red can't cancel a darker blue. If
            // each pixel differs by 3 in red alone, the sum is 3 per pixel and the result is 1.0.
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    // The divisor is the number of channel values compared, so the pictures must have at least one
    // pixel.
    return sum / (3.0 * x.width() * x.height());
}

// Gives a prepared picture as plain pixels. With the ratio set to 1 a unit is a pixel, so
// rectangles worked out in device pixels can be cut from it directly.
QImage deviceImage(const QPixmap& pixmap) {
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class ViewTest : public QObject, test::ShownGame {
    Q_OBJECT

    int descriptionShown = 0;

    // Null at 100 %, where the controls lie straight in the central widget; the helpers below
    // choose their coordinates by that. It is looked up at each call, so no pointer is kept across
    // a change of size.
    QGraphicsView* view() { return form->centralWidget()->findChild<QGraphicsView*>(); }
    // Finds an action by its object name, not its text. A name that doesn't exist gives null, and
    // the tests use the result without checking it.
    QAction* item(const char* name) { return form->findChild<QAction*>(QLatin1String(name)); }
    QMenu* menu(const char* name) { return form->findChild<QMenu*>(QLatin1String(name)); }
    // sendEvent delivers at once and doesn't take the event over, so it can live on the stack; the
    // window has handled it when this returns.
    void activateAgain() {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form.get(), &activate);
    }
    // Where a point of the client area is shown, in the view's viewport.
    QPoint shown(QPoint clientPoint) { return view()->mapFromScene(QPointF(clientPoint)); }
    // Where a click at a point of the client goes, as the window system
    // hands it on: the control under it at 100 %; at other sizes the view's
    // viewport, or the part drawn over it there (the scene).
    QWidget* clickTarget(QPoint clientPoint) {
        // childAt gives null where nothing lies over the viewport, and then the viewport itself
        // takes the click. Its argument has to be in viewport coordinates, hence shown().
        if (view()) {
            QWidget* over = view()->viewport()->childAt(shown(clientPoint));
            return over ? over : view()->viewport();
        }
        // Without a view the client's coordinates are already those of the central widget, so no
        // mapping is needed before the search.
        QWidget* client = form->centralWidget();
        QWidget* under = client->childAt(clientPoint);
        return under ? under : client;
    }
    // The partner of clickTarget: the same point in the coordinates of the widget that function
    // picks. Use the two together for the same point, with no change of size between them, or the
    // click lands elsewhere.
    QPoint at(QPoint clientPoint) {
        if (view())
            return clickTarget(clientPoint)->mapFrom(view()->viewport(), shown(clientPoint));
        return clickTarget(clientPoint)->mapFrom(form->centralWidget(), clientPoint);
    }
    // A rectangle of the client area as the window's backing store holds
    // it, in its pixels.
    QRect onBackingStore(QRect clientRect) {
        // The rectangle goes from the client to the window's coordinates first and to device
        // pixels last. The middle step differs by size: through the view's transform and viewport,
        // or by the central widget's offset below the menu bar.
        QRect shownAt;
        if (view()) {
            // A rectangle mapped from the scene comes back as a polygon; its bounding rectangle is
            // what the view covers.
            const QRect inViewport = view()->mapFromScene(QRectF(clientRect)).boundingRect();
            shownAt = inViewport.translated(view()->viewport()->mapTo(form.get(), QPoint(0, 0)));
        } else {
            shownAt = clientRect.translated(form->centralWidget()->mapTo(form.get(), QPoint(0, 0)));
        }
        // toAlignedRect rounds outwards, so pixels that are partly covered count as inside. At a
        // ratio of 1.5 a rectangle from 3 to 8 becomes 4.5 to 12, and so 4 to 12.
        const qreal ratio = form->devicePixelRatio();
        return QTransform::fromScale(ratio, ratio).mapRect(QRectF(shownAt)).toAlignedRect();
    }
    // The CPU time each of Qt's pool threads has had so far, by thread.
    static std::map<QString, qint64> poolThreadTimes() {
        // Reads Linux's /proc, where each thread of the process has a directory named by its
        // number; that number is the key of the map.
        std::map<QString, qint64> times;
        for (const QString& task :
             QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // Qt names its pool threads "Thread (pooled)", which at 15 characters just fits the
            // kernel's limit for a thread name. The file ends in a newline, hence trimmed(). A
            // thread that ended since the listing can't be opened and is passed over.
            QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
            if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "Thread (pooled)")
                continue;
            // The first number in schedstat is the time the thread has spent on a CPU, in
            // nanoseconds. It stands still while the thread sleeps, so equal readings mean that it
            // did no work in between.
            QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(task));
            if (stat.open(QIODevice::ReadOnly))
                times[task] = stat.readAll().split(' ').value(0).toLongLong();
        }
        return times;
    }
    // Takes the values of the "size" column: "full" or a percentage as text.
    void showAt(const QString& size) {
        if (size == "full")
            form->setFullScreenView(true);
        else
            form->setViewPercent(size.toInt());
        // Lets the layout and paint events of the new size run before the caller measures or
        // clicks. Full screen may need longer, so tests that depend on it wait for isFullScreen()
        // as well.
        QCoreApplication::processEvents();
    }
    // A real right click through clickTarget and at, so the answer covers the way the click
    // travels at the current size and not just the menu.
    bool menuOpensAt(QPoint clientPoint) {
        QTest::mouseClick(clickTarget(clientPoint), Qt::RightButton, Qt::NoModifier,
                          at(clientPoint));
        // Read before the menu is hidden; hiding it then keeps one check from passing on the menu
        // the last one opened.
        const bool open = form->popupMenu()->isVisible();
        form->popupMenu()->hide();
        return open;
    }
    // Shared by the _data slots below. It stands outside the slots, so Qt Test doesn't take it for
    // a test of its own. Full screen can be left out for tests that turn the size into a number.
    void sizes_data(bool withFullScreen = true) {
        QTest::addColumn<QString>("size");
        QTest::newRow("100 %") << "100";
        QTest::newRow("150 %") << "150";
        QTest::newRow("200 %") << "200";
        QTest::newRow("300 %") << "300";
        if (withFullScreen)
            QTest::newRow("full screen") << "full";
    }

private slots:
    // The numbers in the tests rest on these screens: the large one has room for 300 %, which is
    // 2235 x 1578 for the client area. If this fails, Qt Test skips the tests that follow.
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(3840, 2160));
    }
    // The dialogs are set after showMainForm() because the form has to exist by then. The first
    // callback just counts, so a test can press F1 without a dialog opening.
    void init() {
        descriptionShown = 0;
        QVERIFY(showMainForm());
        form->setDialogs([this] { ++descriptionShown; }, [] {});
    }
    // Destroys the window, so the next case builds its own.
    void cleanup() { form.reset(); }
    // Drawing a picture through the view's scale, or converting it as it is
    // drawn, hands the work to Qt's pool of threads. This case comes first:
    // rasterising pictures at a size the build has not (as later cases do)
    // may keep the pool busy for a while.
    void walkingStartsNoPoolThreads_data() {
        QTest::addColumn<QString>("size");
        QTest::newRow("100 %") << "100";
        QTest::newRow("150 %") << "150";
        QTest::newRow("200 %") << "200";
        QTest::newRow("full screen") << "full";
    }
    void walkingStartsNoPoolThreads() {
        QFETCH(QString, size);
        showAt(size);
        // Once the pictures are ready and the pool has done what it had for
        // the new size, walking gives it nothing more to do.
        QTRY_VERIFY(!idle::pending());
        std::map<QString, qint64> before = poolThreadTimes();
        // Three readings in a row, 100 ms apart, must equal the one before; any change starts the
        // count again. With the readings same, changed, same, same, same the loop ends after the
        // fifth. One quiet moment wouldn't do, as the pool may be between two tasks.
        for (int still = 0; still < 3;) {
            QTest::qWait(100);
            const std::map<QString, qint64> now = poolThreadTimes();
            still = now == before ? still + 1 : 0;
            before = now;
        }
        // Each step with the walking timer's tick, so that the hero's frame
        // changes in place at each (and at each key's release).
        for (int i = 0; i < 24; ++i) {
            // Six steps right, six left, then the same again: i / 6 is 0 to 3 and its parity gives
            // the direction. The hero keeps to one stretch of the scene and both directions are
            // drawn.
            press(i / 6 % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
            QCoreApplication::processEvents();
            // The tick is applied by hand, so the frame changes at a known point of each step
            // instead of whenever the timer fires. Events run before and after it, so the step and
            // the tick are painted separately.
            form->session().apply(mrkuz::event::WalkTick{});
            QCoreApplication::processEvents();
        }
        // The maps are compared whole: more time on a known thread fails, and so does a pool
        // thread that wasn't there before.
        QCOMPARE(poolThreadTimes(), before);
    }

    void theViewMenuOffersTheSizesAndFullScreenBetweenGameAndHelp() {
        // The texts are collected in menu order and compared as one list, so a moved, missing or
        // extra item fails too. Separators have no text of their own and are written as "-".
        QStringList bar, items;
        for (QAction* a : form->menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, QStringList({"&Gra", "&Widok", "&Pomoc"}));
        for (QAction* a : menu("Widok1")->actions())
            items << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(items, QStringList({"100 %", "150 %", "200 %", "300 %", "Najwię&kszy", "-",
                                     "&Powiększ\tCtrl++", "Po&mniejsz\tCtrl+-", "-", "Pełny &ekran",
                                     "-", "&Język / Language"}));
        QVERIFY(item("Widok100")->isChecked());
        QVERIFY(!item("PelnyEkran")->isChecked());
        for (const char* size : {"Widok100", "Widok150", "Widok200", "Widok300", "WidokNajwiekszy"})
            QVERIFY(item(size)->isEnabled());
        // F11 is looked for among the shortcuts, since full screen may have others as well; the
        // 100 % item is held to its first one.
        QCOMPARE(item("Widok100")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(item("PelnyEkran")->shortcuts().contains(QKeySequence(Qt::Key_F11)), true);
    }

    void atEverySizeTheWholeGameIsShownScaledAsOnePicture_data() {
        sizes_data(false); // full screen has its own case below
    }
    void atEverySizeTheWholeGameIsShownScaledAsOnePicture() {
        QFETCH(QString, size);
        showAt(size);
        // At 150 % the client area should be 1117.5 x 789, which qRound makes 1118 x 789.
        const qreal scale = size.toInt() / 100.0;
        QCOMPARE(form->viewPercent(), size.toInt());
        QCOMPARE(form->centralWidget()->size(), QSize(qRound(745 * scale), qRound(526 * scale)));
        // The controls keep their own coordinates; only the picture grows. The
        // scene, drawn at the scale over the view, covers just its place.
        QCOMPARE(form->statusBar()->geometry(), QRect(0, 486, 745, 40));
        // The scene's geometry is in viewport pixels here, while the status bar's above stays in
        // client units. The expected size is rounded outwards: at 150 % the scene is 1118 x 729,
        // so no half-covered column is left out at its edge.
        if (view())
            QCOMPARE(form->scene()->geometry(),
                     QRect(shown({0, 0}),
                           QRectF(0, 0, 745 * scale, 486 * scale).toAlignedRect().size()));
        else
            QCOMPARE(form->scene()->geometry(), QRect(0, 0, 745, 486));
        QCOMPARE(form->viewScale(), scale);
        // The two opposite corners fix both the place and the scale, so the picture has no offset
        // and no scroll.
        if (view()) {
            QCOMPARE(shown({0, 0}), QPoint(0, 0));
            QCOMPARE(shown({745, 526}), QPoint(qRound(745 * scale), qRound(526 * scale)));
        }
    }

    void theHouseIsRasterisedAtTheShownSizeNotScaledUp_data() {
        QTest::addColumn<int>("percent");
        QTest::newRow("150 %") << 150;
        QTest::newRow("200 %") << 200;
        QTest::newRow("300 %") << 300;
    }
    void theHouseIsRasterisedAtTheShownSizeNotScaledUp() {
        // The part shown is compared with the same part of the house prepared at this scale and
        // with one prepared at 100 % and enlarged. It must be close to the first and clearly
        // further from the second.
        QFETCH(int, percent);
        form->setViewPercent(percent);
        const qreal scale = percent / 100.0;
        // A part of the house where nothing lies over it at the start.
        const QRect part(420, 20, 300, 150);
        // The part in pixels of the shown picture: at 150 % it is 450 x 225 at (630, 30).
        const QRect device =
            QRectF(QPointF(part.topLeft()) * scale, QSizeF(part.size()) * scale).toRect();
        // There is no row for 100 %, so view() isn't null here.
        const QImage shownPart = view()->grab().toImage().copy(device);
        const QString house = QStringLiteral(":/art/scene/ImageDom.svg");
        const QImage sharp = deviceImage(prepared(house, kSceneSize, scale)).copy(device);
        const QImage upscaled =
            deviceImage(prepared(house, kSceneSize, 1.0))
                .copy(part)
                .scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The first limit allows for small differences in drawing. The second compares the two
        // distances, so the test can't pass on a part so plain that a stretched picture would look
        // the same: with 0.5 to the sharp one, the other must be over 1.5.
        const double toSharp = meanDifference(shownPart, sharp);
        const double toUpscaled = meanDifference(shownPart, upscaled);
        QVERIFY2(toSharp < 1.5, qPrintable(QString::number(toSharp)));
        QVERIFY2(toSharp * 3 < toUpscaled,
                 qPrintable(QStringLiteral("%1 %2").arg(toSharp).arg(toUpscaled)));
    }

    void clicksLandWhereTheyWouldAt100_data() { sizes_data(); }
    void clicksLandWhereTheyWouldAt100() {
        QFETCH(QString, size);
        showAt(size);
        QVERIFY(menuOpensAt({400, 100}));      // the house
        QVERIFY(menuOpensAt({90, 420}));       // the hero
        QVERIFY(menuOpensAt({700, 486 + 20})); // the status bar
        // The state is changed behind the session's back, so the window has to be told before the
        // click; otherwise the diskette wouldn't be there to take it.
        state().shown[index(Obj::ImageDisk)] = true;
        session->sayArranged();            // the window shows the arranged scene
        QVERIFY(!menuOpensAt({700, 410})); // a shown diskette carries no menu
        // This click doesn't go through menuOpensAt, as that hides the menu before its place can
        // be read.
        const QPoint house(400, 100);
        QTest::mouseClick(clickTarget(house), Qt::RightButton, Qt::NoModifier, at(house));
        // The menu opens at the pointer, where the screen shows it.
        QCOMPARE(form->popupMenu()->pos(), clickTarget(house)->mapToGlobal(at(house)));
        form->popupMenu()->hide();
        // Moved away from the start so that the return to 72 can be seen. The list of cues must
        // hold one Restart and nothing else, which also shows that the right clicks above made no
        // sound.
        state().heroX = 300;
        const QPoint start(30, 486 + 22);
        QTest::mouseClick(clickTarget(start), Qt::LeftButton, Qt::NoModifier, at(start));
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::Restart}); // START
        QCOMPARE(state().heroX, 72);
        // The keys still go to the window itself, not into the view.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == nullptr || focus == form.get());
    }

    // START answers on the whole face its bevel draws, not only on its
    // caption: near each corner inside the bevel, at every size.
    void startAnswersOnTheWholeFaceOfItsButton_data() { sizes_data(); }
    void startAnswersOnTheWholeFaceOfItsButton() {
        QFETCH(QString, size);
        showAt(size);
        const QRect face = kBevel1.translated(0, 486).adjusted(2, 2, -2, -2);
        for (const QPoint point :
             {face.topLeft(), face.topRight(), face.bottomLeft(), face.bottomRight()}) {
            sound.cues.clear();
            state().heroX = 300;
            QTest::mouseClick(clickTarget(point), Qt::LeftButton, Qt::NoModifier, at(point));
            QVERIFY2(sound.cues == std::vector<Cue>{Cue::Restart},
                     qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
            QCOMPARE(state().heroX, 72);
        }
        // And through the pause veil, which START ends.
        typeKey(Qt::Key_P);
        QVERIFY(session->paused());
        sound.cues.clear();
        QWidget* veil = view() ? view()->viewport() : form->pauseOverlay();
        QTest::mouseClick(veil, Qt::LeftButton, Qt::NoModifier,
                          view() ? at(face.bottomLeft()) : face.bottomLeft());
        QVERIFY(!session->paused());
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::Restart});
        // Just outside the bevel the status bar is no button.
        sound.cues.clear();
        const QPoint outside = kBevel1.translated(0, 486).topRight() + QPoint(4, 0);
        QTest::mouseClick(clickTarget(outside), Qt::LeftButton, Qt::NoModifier, at(outside));
        QVERIFY(sound.cues.empty());
    }

    // A step repaints of the hero's old and new place only the part his
    // pictures draw in, no pixel of the box that stays as it was under both:
    // every pixel of the backing store is marked first, and what the window
    // paints then must lie in those places, leave the columns his pictures
    // leave clear as they were, and be what the window shows now.
    void aStepRepaintsOnlyWhereTheHerosPicturesDraw_data() { sizes_data(); }
    void aStepRepaintsOnlyWhereTheHerosPicturesDraw() {
        QFETCH(QString, size);
        showAt(size);
        // Growing to full screen and pictures that are still being prepared both cause repaints of
        // their own. They have to be over before the marking, or they would be counted against the
        // step.
        if (size == "full")
            QTRY_VERIFY(form->isFullScreen());
        QTRY_VERIFY(!idle::pending());
        QCoreApplication::processEvents();
        // A copy, not a reference: the hero's old place is needed after the step has changed the
        // state.
        const GameState was = state();
        const QImage before = test::paintedAnew(*form);
        const QColor mark(255, 0, 255);
        {
            // The painter has its own block so that it ends before the window paints, since a
            // paint device takes one painter at a time. The mark must be a colour the game doesn't
            // draw, or a painted pixel would pass for an untouched one.
            QPainter marker(form->backingStore()->paintDevice());
            marker.fillRect(form->rect(), mark);
        }
        press(Qt::Key_Right);
        // The walking timer may tick while the loop turns: the repaints it
        // posts are delivered after it.
        QCoreApplication::processEvents();
        // Sends what is posted without turning the event loop, so no further timer tick comes in.
        // Several rounds are needed because handling one event may post the next.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
        // A reference this time, so it shows the state as it is now, with any tick that came in.
        const GameState& now = state();
        QVERIFY(now.heroX != was.heroX);

        // The pixels are read before the window is painted anew, so the marks that the step left
        // are still among them.
        const QImage screen = test::pixelsOnScreen(*form);
        const QImage anew = test::paintedAnew(*form);
        QCOMPARE(screen.size(), anew.size());
        // The smallest rectangle round both places. A step is 10 units, so it is 10 units wider
        // than one box.
        const QRect boxes = onBackingStore(QRect(QPoint(was.heroX, was.heroTop), kHeroBox)) |
                            onBackingStore(QRect(QPoint(now.heroX, now.heroTop), kHeroBox));
        // Qt repaints a margin round each place: two pixels of the view, and
        // at a scale that is not whole the pixel an edge falls in.
        const int margin = qCeil(form->viewScale() * form->devicePixelRatio()) + 2;
        const QRect near = boxes.adjusted(-margin, -margin, margin, margin);
        // The first count uses the boxes with their margin, the second the bare boxes. The third
        // compares full paintings from before and after: where they differ, the screen must
        // already show the new one. That catches a repaint too small to cover the change. Counting
        // everything first gives one total on failure.
        int repaintedElsewhere = 0, leftInTheBoxes = 0, changedButNotShown = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const QRgb shown = screen.pixel(x, y);
                if (shown != mark.rgb() && !near.contains(x, y))
                    ++repaintedElsewhere;
                if (shown == mark.rgb() && boxes.contains(x, y))
                    ++leftInTheBoxes;
                if (anew.pixel(x, y) != before.pixel(x, y) && shown != anew.pixel(x, y))
                    ++changedButNotShown;
            }
        QCOMPARE(repaintedElsewhere, 0);
        QCOMPARE(changedButNotShown, 0);
        // Both pictures leave columns of the box clear: at least a column's
        // worth of the boxes is not repainted.
        QVERIFY2(leftInTheBoxes >= boxes.height(), qPrintable(QStringLiteral("%1 of %2x%3")
                                                                  .arg(leftInTheBoxes)
                                                                  .arg(boxes.width())
                                                                  .arg(boxes.height())));
    }

    void theRulesSeeTheWindowAsAt100AndTheHeroStopsAtTheSamePlace_data() { sizes_data(); }
    void theRulesSeeTheWindowAsAt100AndTheHeroStopsAtTheSamePlace() {
        // The limit is found at 100 % and then looked for at the other size, so the test doesn't
        // depend on a number for it. WindowWidth is the outer width with the frame, and it has to
        // stay that of 100 % however large the window is shown.
        QFETCH(QString, size);
        const int outerWidth = state().WindowWidth;
        QCOMPARE(outerWidth, form->frameGeometry().width());
        // Twenty steps of 10 from 600 would lead to 800, beyond the client's 745, so it is the
        // rules that stop him and not the end of the loop.
        state().heroX = 600;
        for (int i = 0; i < 20; ++i)
            press(Qt::Key_Right);
        const int limit = state().heroX;
        QVERIFY(limit < 745);
        showAt(size);
        // The width must survive the change of size and also a fresh activation of the window.
        activateAgain();
        QCOMPARE(state().WindowWidth, outerWidth);
        state().heroX = 600;
        for (int i = 0; i < 20; ++i)
            press(Qt::Key_Right);
        QCOMPARE(state().heroX, limit);
    }

    void fullScreenShowsTheWholeGameCentredWithAPlainBorder() {
        form->setFullScreenView(true);
        QTRY_VERIFY(form->isFullScreen());
        QTRY_COMPARE(view()->size(), QSize(3840, 2160 - form->menuBar()->height()));
        // The smaller ratio wins, so the whole game fits. In a view 3840 x 2160 the width would
        // allow about 5.15 and the height about 4.11; the height decides, and about 390 pixels
        // stay free at each side.
        const qreal scale = std::min(3840 / 745.0, view()->height() / 526.0);
        QCOMPARE(form->viewScale(), scale);
        // shown() answers in the viewport's coordinates, while the view's size and its grabbed
        // picture are in the view's own.
        const auto onView = [&](QPoint p) { return view()->viewport()->mapTo(view(), shown(p)); };
        // A QRect made of two corners includes both, so one pixel is taken off the lower right
        // corner, which lies just past the game.
        const QRect game(onView({0, 0}), onView({745, 526}) - QPoint(1, 1));
        // Free space before and after the game, in each direction. Rounding to whole pixels can
        // make the two differ slightly, hence the 2.
        QVERIFY(std::abs(game.left() - (view()->width() - 1 - game.right())) <= 2);
        QVERIFY(std::abs(game.top() - (view()->height() - 1 - game.bottom())) <= 2);
        const QImage picture = view()->grab().toImage();
        // Column 2 and column width - 3 mirror each other, both well inside the free strips at the
        // sides. The centre is tested too, or a view that is black throughout would pass.
        QCOMPARE(picture.pixelColor(2, view()->height() / 2), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(view()->width() - 3, view()->height() / 2), QColor(Qt::black));
        QVERIFY(picture.pixelColor(game.center()) != QColor(Qt::black));
        QVERIFY(item("PelnyEkran")->isChecked() || !menu("Widok1")->isVisible());

        form->setFullScreenView(false);
        QTRY_VERIFY(!form->isFullScreen());
        QCOMPARE(form->centralWidget()->size(), QSize(745, 526));
        // Back at its place (the offscreen platform may shift it by the width
        // of its pretended frame).
        QVERIFY((form->pos() - kWindowPlace).manhattanLength() <= 4);
    }

    void sizesThatDoNotFitTheScreenAreNotOffered() {
        form->setScreen(QGuiApplication::screens().at(1)); // 800 x 600
        QVERIFY(form->viewFits(100));
        QVERIFY(!form->viewFits(150));
        // The signal is emitted by hand, so the items are brought up to date as before an opening
        // without a menu on the screen.
        QMetaObject::invokeMethod(menu("Widok1"), "aboutToShow");
        QVERIFY(item("Widok100")->isEnabled());
        for (const char* size : {"Widok150", "Widok200", "Widok300"})
            QVERIFY(!item(size)->isEnabled());
        // A size that doesn't fit is refused, and the current one stays.
        form->setViewPercent(300);
        QCOMPARE(form->viewPercent(), 100);
        // Ctrl++ goes on to the largest size that fits, and stops there.
        const int largest = form->largestFittingPercent();
        // The width sets the limit: 800 / 745 allows at most 107 %. That is below 125, the next
        // step, so the one key press that follows has to end at the largest size.
        QVERIFY(largest > 100 && largest < 125);
        QVERIFY(item("Powieksz")->isEnabled());
        press(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form->viewPercent(), largest);
        // The choice is kept as "largest" and not as the number it comes to here, which is why its
        // own menu item is the one checked.
        QCOMPARE(form->viewChoice(), kLargestView);
        QVERIFY(item("WidokNajwiekszy")->isChecked());
        QVERIFY(!item("Powieksz")->isEnabled());
        press(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form->viewPercent(), largest);
        QVERIFY(form->frameGeometry().height() <= 600);
    }

    void theKeysChangeTheSizeAndFullScreen() {
        // Made before the first key, so it counts the signals from the start of the table.
        QSignalSpy changes(form.get(), &TMainForm::viewChanged);
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int percent;
            bool full;
        };
        // The table needs a largest size above 300, or the step after 300 wouldn't change
        // anything.
        const int largest = form->largestFittingPercent();
        QVERIFY(largest > 300);
        // Each row starts from where the one before left off, so their order matters. Upwards the
        // sizes are 125, 150, 175, 200, 250, 300 and the largest. The rows also vary how plus is
        // typed: as itself, as the equals key, on the keypad and with Shift.
        const Step steps[] = {
            {Qt::Key_Plus, Qt::ControlModifier, 125, false},
            {Qt::Key_Equal, Qt::ControlModifier, 150, false},
            {Qt::Key_Plus, Qt::KeypadModifier, 175, false},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 200, false},
            {Qt::Key_Plus, Qt::ControlModifier, 250, false},
            {Qt::Key_Plus, Qt::ControlModifier, 300, false},
            {Qt::Key_Plus, Qt::ControlModifier, largest, false},
            {Qt::Key_Plus, Qt::ControlModifier, largest, false}, // the limit
            {Qt::Key_Minus, Qt::ControlModifier, 300, false},
            {Qt::Key_Minus, Qt::KeypadModifier, 250, false},
            {Qt::Key_0, Qt::ControlModifier, 100, false},
            {Qt::Key_Minus, Qt::ControlModifier, 100, false}, // the limit
            {Qt::Key_F11, Qt::NoModifier, 100, true},
            {Qt::Key_F11, Qt::NoModifier, 100, false},
        };
        int expectedChanges = 0;
        int was = 100;
        for (const Step& step : steps) {
            press(step.key, step.mods);
            QCOMPARE(form->viewPercent(), step.percent);
            QCOMPARE(form->fullScreenView(), step.full);
            // A key pressed at a limit must not signal a change. F11 leaves the percentage alone
            // but still changes the view, so it is counted by its key. The 14 rows come to 12
            // changes.
            if (step.percent != was || step.key == Qt::Key_F11)
                ++expectedChanges;
            was = step.percent;
            QCOMPARE(changes.size(), expectedChanges);
        }
        QCOMPARE(state().heroX, 74); // none of them walked
        QCOMPARE(state().WalkFrame, 1);
    }

    void theGameKeysStillIgnoreModifiersAtOtherSizes() {
        form->setViewPercent(200);
        // From 74, three steps of 10 give 104 and one back gives 94: a step has the same length in
        // client units at 200 %, and Shift or Ctrl makes no difference to it.
        press(Qt::Key_Right, Qt::ShiftModifier);
        press(Qt::Key_Right, Qt::ControlModifier);
        press(Qt::Key_Right);
        QCOMPARE(state().heroX, 104);
        press(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(state().heroX, 94);
    }

    void pauseStopsBothTimersKeepingTheirTimeAndTakesNoInput_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("P") << "P";
        QTest::newRow("Pause") << "Pause";
        QTest::newRow("the menu") << "menu";
    }
    void pauseStopsBothTimersKeepingTheirTimeAndTakesNoInput() {
        QFETCH(QString, how);
        // The same action pauses and resumes, so one lambda serves both halves of the test for
        // each way in.
        const auto toggle = [&] {
            if (how == "P")
                press(Qt::Key_P);
            else if (how == "Pause")
                press(Qt::Key_Pause);
            else
                item("Pauza")->trigger();
        };
        press(Qt::Key_Right); // arms the walking timer
        QVERIFY(session->walkingTimer().isActive());
        // Read before the pause, so these are upper bounds for the time that may be left
        // afterwards. The state is copied for the same reason: it has to be compared later.
        const int clockLeft = session->clock().remainingTime();
        const int walkLeft = session->walkingTimer().remainingTime();
        const GameState before = state();
        toggle();
        QVERIFY(session->paused());
        QVERIFY(item("Pauza")->isChecked());
        QVERIFY(form->pauseOverlay()->isVisible());
        QVERIFY(!session->clock().isActive());
        QVERIFY(!session->walkingTimer().isActive());

        // Nothing reaches the game meanwhile.
        press(Qt::Key_Right);
        press(Qt::Key_Up);
        press(Qt::Key_Space);
        QTest::keyRelease(form.get(), Qt::Key_Right);
        // The first point lies on the status bar, away from START, as a click there would end the
        // pause. The second is on the house, which opens the context menu when the game runs.
        QTest::mouseClick(form->pauseOverlay(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 500));
        QTest::mouseClick(form->pauseOverlay(), Qt::RightButton, Qt::NoModifier, QPoint(400, 100));
        QVERIFY(!form->popupMenu()->isVisible());
        press(Qt::Key_Menu);
        QVERIFY(!form->popupMenu()->isVisible());
        QCOMPARE(state().heroX, before.heroX);
        QCOMPARE(state().timeLeft, before.timeLeft);
        QCOMPARE(state().pictureOf, before.pictureOf);
        QVERIFY(sound.cues.empty());

        toggle();
        QVERIFY(!session->paused());
        QVERIFY(!form->pauseOverlay()->isVisible());
        // Each timer goes on with the time it had left, not afresh.
        QVERIFY(session->clock().isActive());
        // The rest of the time is set as the timer's interval for one round, so the interval
        // itself shows that the clock wasn't started afresh.
        QVERIFY(session->clock().interval() > 0 && session->clock().interval() <= clockLeft);
        QVERIFY(session->walkingTimer().isActive());
        QVERIFY(session->walkingTimer().interval() <= walkLeft);
        // The walking timer stops itself after its tick, so waiting for that gives a point at
        // which one tick has happened. The frames run from 0 to 7, and after 7 comes 0.
        QTRY_VERIFY(!session->walkingTimer().isActive());
        QCOMPARE(state().WalkFrame, (before.WalkFrame + 1) % 8); // exactly one tick
        // The shortened interval must be put back, or each later tick would come too early. The
        // clock is held to the same below.
        QCOMPARE(session->walkingTimer().interval(), event::kWalkTickMs);
        QTRY_COMPARE(state().timeLeft, before.timeLeft - 1);
        QCOMPARE(session->clock().interval(), event::kClockTickMs); // back to its own interval
        // Input works again: one key gives one step of 10.
        press(Qt::Key_Right);
        QCOMPARE(state().heroX, before.heroX + 10);
    }

    void minimisingTheWindowPausesTheGame() {
        // The window system may report the new state later, so the pause is waited for.
        form->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(session->paused());
        QVERIFY(!session->clock().isActive());
        form->setWindowState(Qt::WindowNoState);
        QVERIFY(session->paused()); // it waits for the player
        press(Qt::Key_P);
        QVERIFY(!session->paused());
        QVERIFY(session->clock().isActive());
    }

    void theOverlaySaysPauseAndHowToGoOn() {
        press(Qt::Key_P);
        QCOMPARE(PauseOverlay::title(), QStringLiteral("Pauza"));
        QCOMPARE(PauseOverlay::hint(), QStringLiteral("Naciśnij P, aby grać dalej"));
        QCOMPARE(form->pauseOverlay()->geometry(), QRect(QPoint(0, 0), kClientSize));
        // Grabbing the scene draws that widget without the overlay beside it; grabbing the central
        // widget includes the overlay. The second picture is cut to the scene's 745 x 486, so the
        // same point can be compared in both.
        const QImage before = form->scene()->grab().toImage();
        const QImage veiled = form->centralWidget()->grab().toImage().copy(0, 0, 745, 486);
        // Darker, but the house still shows through.
        const QColor under = before.pixelColor(100, 50), over = veiled.pixelColor(100, 50);
        QVERIFY(over.lightness() < under.lightness());
        QVERIFY(over.lightness() > 0);
    }

    void theShortcutKeysDoWhatTheirItemsDo() {
        QCOMPARE(
            item("Start1")->shortcuts(),
            QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}));
        QCOMPARE(item("Start1")->text(), QStringLiteral("&Start"));
        QCOMPARE(item("Zakocz2")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(item("Pomoc2")->shortcut(), QKeySequence(Qt::Key_F1));

        // The hero is moved before each shortcut; without that, the second Restart couldn't be
        // seen in his place. The cues add up over the test, so one key press adds one.
        state().heroX = 300;
        press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::Restart});
        QCOMPARE(state().heroX, 72);
        state().heroX = 300;
        press(Qt::Key_F2);
        QCOMPARE(sound.cues, std::vector<Cue>({Cue::Restart, Cue::Restart}));
        QCOMPARE(state().heroX, 72);
        press(Qt::Key_F1);
        QCOMPARE(descriptionShown, 1);
        // Counted at the action's own signal, which shows that the shortcut reached the item.
        QSignalSpy quit(item("Zakocz2"), &QAction::triggered);
        press(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.size(), 1);
    }

    void theMenuKeyAndShiftF10OpenTheContextMenuAtTheHero_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("shiftF10");
        QTest::newRow("Menu at 100 %") << 100 << false;
        QTest::newRow("Shift+F10 at 100 %") << 100 << true;
        QTest::newRow("Menu at 200 %") << 200 << false;
        QTest::newRow("Shift+F10 at 300 %") << 300 << true;
    }
    void theMenuKeyAndShiftF10OpenTheContextMenuAtTheHero() {
        QFETCH(int, percent);
        QFETCH(bool, shiftF10);
        form->setViewPercent(percent);
        // Moved away from his place at the start, so a menu that opens at a fixed point would
        // fail.
        state().heroX = 300;
        if (shiftF10)
            press(Qt::Key_F10, Qt::ShiftModifier);
        else
            press(Qt::Key_Menu);
        QVERIFY(form->popupMenu()->isVisible());
        // The point (324, 438) in client units, which clickTarget and at turn into a place on the
        // screen for the current size.
        const QPoint heroCentre(300 + 24, 398 + 40);
        QCOMPARE(form->popupMenu()->pos(), clickTarget(heroCentre)->mapToGlobal(at(heroCentre)));
        form->popupMenu()->hide();
        // The keys that open the menu must not move him.
        QCOMPARE(state().heroX, 300);
    }
    // Keys as the window system gives them: to the widget with the focus.
    void typeKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), key, mods);
    }

    void tabReachesStartAtEverySizeAndEnterPressesItWhileTheGameKeysWork_data() { sizes_data(); }
    void tabReachesStartAtEverySizeAndEnterPressesItWhileTheGameKeysWork() {
        QFETCH(QString, size);
        showAt(size);
        // A widget has the keyboard focus only while its window is active, so hasFocus() would
        // fail before that.
        QTRY_VERIFY(form->isActiveWindow());
        StartLabel* start = form->statusBar()->startLabel();
        typeKey(Qt::Key_Tab);
        QVERIFY(start->hasFocus());
        // The arrows walk and P pauses while START has the focus.
        typeKey(Qt::Key_Right);
        // One step from 74. START then puts him at 72, not 74, so the two values can be told
        // apart.
        QCOMPARE(state().heroX, 84);
        typeKey(Qt::Key_P);
        QVERIFY(session->paused());
        typeKey(Qt::Key_P);
        QVERIFY(!session->paused());
        // The pause must not take the focus from START, or Enter would go elsewhere.
        QVERIFY(start->hasFocus());
        typeKey(Qt::Key_Return);
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::Restart});
        QCOMPARE(state().heroX, 72);
        // Tab again goes back to the window.
        typeKey(Qt::Key_Tab);
        QVERIFY(!start->hasFocus());
    }

    void startWhilePausedEndsThePauseAndStartsAnew_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the menu") << "menu";
        QTest::newRow("Ctrl+N") << "ctrl+n";
        QTest::newRow("F2") << "f2";
        QTest::newRow("a click on START") << "click";
        QTest::newRow("Tab and Enter") << "enter";
        QTest::newRow("a click on START at 200 %") << "click200";
    }
    void startWhilePausedEndsThePauseAndStartsAnew() {
        QFETCH(QString, how);
        // The size has to be set before the pause, since the click at the end looks for the view
        // of that size.
        if (how.endsWith("200"))
            showAt("200");
        state().heroX = 300;
        typeKey(Qt::Key_P);
        QVERIFY(session->paused());
        QVERIFY(item("Start1")->isEnabled());
        if (how == "menu")
            item("Start1")->trigger();
        else if (how == "ctrl+n")
            typeKey(Qt::Key_N, Qt::ControlModifier);
        else if (how == "f2")
            typeKey(Qt::Key_F2);
        else if (how == "enter") {
            typeKey(Qt::Key_Tab);
            typeKey(Qt::Key_Return);
        } else {
            // START, 22 units below the scene's lower edge. At 100 % the overlay covers the whole
            // client area from (0, 0), so the client point is also its own. With a view the click
            // goes to the viewport and the point is mapped.
            const QPoint startAt(30, 486 + 22);
            QWidget* target = view() ? view()->viewport() : form->pauseOverlay();
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                              view() ? at(startAt) : startAt);
        }
        // Everything that shows a pause has to agree: session, overlay and menu item. One cue
        // shows that the game was started once, and the clock runs for the new game.
        QVERIFY(!session->paused());
        QVERIFY(!form->pauseOverlay()->isVisible());
        QVERIFY(!item("Pauza")->isChecked());
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::Restart});
        QCOMPARE(state().heroX, 72);
        QVERIFY(session->clock().isActive());
    }

    void theWindowStaysWhollyOnItsScreenWhenItGrows() {
        const QRect free = form->screen()->availableGeometry();
        // Close to the lower right corner, with little more room than the window needs at 100 %.
        // Nearly every growth from here would push it over the edge if it weren't moved.
        form->move(free.right() - 800, free.bottom() - 600);
        QTRY_COMPARE(form->pos(), QPoint(free.right() - 800, free.bottom() - 600));
        // Seven presses lead from 100 % to the largest size; the eighth is made at the limit. The
        // frame is checked after each, as a window that goes over the edge and comes back later
        // would be missed at the end.
        for (int i = 0; i < 8; ++i) {
            press(Qt::Key_Plus, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QVERIFY2(free.contains(form->frameGeometry()),
                     qPrintable(QStringLiteral("%1 %: %2,%3 %4x%5")
                                    .arg(form->viewPercent())
                                    .arg(form->frameGeometry().x())
                                    .arg(form->frameGeometry().y())
                                    .arg(form->frameGeometry().width())
                                    .arg(form->frameGeometry().height())));
        }
        QCOMPARE(form->viewChoice(), kLargestView);
    }

    // Where the game moved the window to fit a larger size is its choice, not
    // the player's: the place the player gave stays the one kept, and a
    // smaller size takes the window back there.
    void aPlaceTheGameChoseToFitASizeIsNotKeptAsThePlayers() {
        const QRect free = form->screen()->availableGeometry();
        const QPoint players(free.right() - 800, free.bottom() - 600);
        QSignalSpy moved(form.get(), &TMainForm::placeChanged);
        form->move(players);
        QTRY_COMPARE(moved.count(), 1); // once it has stayed there a moment
        QCOMPARE(form->movedPlace(), std::optional(players));
        for (int i = 0; i < 8; ++i) {
            press(Qt::Key_Plus, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        QCOMPARE(form->viewChoice(), kLargestView);
        QVERIFY(form->pos() != players);
        QCOMPARE(form->movedPlace(), std::optional(players));
        press(Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(form->pos(), players);
        QCOMPARE(form->movedPlace(), std::optional(players));
    }

    void theItemsThatWouldDoNothingAreGreyed() {
        // Brings the items up to date as an opening of the menu would. The later checks do without
        // it, so the items also have to follow each change of the view.
        QMetaObject::invokeMethod(menu("Widok1"), "aboutToShow");
        QVERIFY(!item("Pomniejsz")->isEnabled()); // 100 %: nothing smaller
        QVERIFY(item("Powieksz")->isEnabled());
        item("WidokNajwiekszy")->trigger();
        QVERIFY(!item("Powieksz")->isEnabled());
        QVERIFY(item("Pomniejsz")->isEnabled());
        form->setFullScreenView(true);
        // Full screen has no larger or smaller size, so both items are grey whatever the
        // percentage was.
        QVERIFY(!item("Powieksz")->isEnabled());
        QVERIFY(!item("Pomniejsz")->isEnabled());
        // Pause greys none of the items: each still does what it says.
        form->setFullScreenView(false);
        typeKey(Qt::Key_P);
        for (const char* name : {"Start1", "Pauza", "Dzwiek1", "Widok100", "PelnyEkran", "Pomoc2"})
            QVERIFY2(item(name)->isEnabled(), name);
    }

    void fullScreenShowsNoMenuBarUntilF10AndEscapeLeavesIt() {
        form->setFullScreenView(true);
        QTRY_VERIFY(form->isFullScreen());
        QVERIFY(!form->menuBar()->isVisible());
        typeKey(Qt::Key_F10);
        QVERIFY(form->menuBar()->isVisible());
        // Once its menus have closed the bar goes again.
        QMenu* open = menu("Gra1");
        // Opened and closed by the test itself, as closing a menu is what makes the bar go.
        open->popup(form->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(open->isVisible());
        open->hide();
        QTRY_VERIFY(!form->menuBar()->isVisible());
        // Made after full screen was entered, so it counts what Escape does and nothing before.
        // The second Escape must leave the count at 1.
        QSignalSpy changes(form.get(), &TMainForm::viewChanged);
        typeKey(Qt::Key_Escape);
        QVERIFY(!form->fullScreenView());
        QCOMPARE(changes.size(), 1);
        QTRY_VERIFY(!form->isFullScreen());
        QVERIFY(form->menuBar()->isVisible());
        typeKey(Qt::Key_Escape); // out of full screen Escape changes nothing
        QVERIFY(!form->fullScreenView());
        QCOMPARE(changes.size(), 1);
    }

    void thePointerHidesInFullScreenAfterAMomentWithoutMovement() {
        form->setFullScreenView(true);
        QTRY_VERIFY(form->isFullScreen());
        QVERIFY(!form->pointerHidden());
        // The wait allows two seconds beyond the idle time, as the timer starts at some point
        // after full screen was asked for.
        QTRY_VERIFY_WITH_TIMEOUT(form->pointerHidden(), PointerHider::kIdleMs + 2000);
        QCOMPARE(form->cursor().shape(), Qt::BlankCursor);
        // Moved over the viewport, not the window itself, since that is where the pointer is in
        // full screen: the hider has to notice movement over inner widgets too.
        QTest::mouseMove(view()->viewport(), QPoint(100, 100));
        QVERIFY(!form->pointerHidden());
        QVERIFY(form->cursor().shape() != Qt::BlankCursor);
        // Leaving full screen has to show the pointer at once, without a movement.
        form->setFullScreenView(false);
        QVERIFY(!form->pointerHidden());
    }

    void maximisingTheWindowFillsTheScreenInstead() {
        form->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(form->fullScreenView());
        QTRY_VERIFY(form->isFullScreen());
        // The maximised state has to be gone, or the window would return to it on leaving full
        // screen instead of to the size of 100 % checked below.
        QVERIFY(!(form->windowState() & Qt::WindowMaximized));
        typeKey(Qt::Key_Escape);
        QTRY_VERIFY(!form->isFullScreen());
        QCOMPARE(form->centralWidget()->size(), QSize(745, 526));
    }

    void theKeysDialogListsEveryKeyOfTheWindow() {
        form->showKeys();
        // Found by its type among the window's children; showKeys() doesn't block, so the test
        // goes on while the dialog is open.
        auto* dialog = form->findChild<KeysDialog*>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Klawisze"));
        QStringList keys;
        for (const auto& row : KeysDialog::rows())
            keys << row.first;
        // Every shortcut of the window's actions is named in the list.
        for (QAction* action : form->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts()) {
                // A row can name several keys with ", " between them. It is split and compared
                // whole, so that "F1" isn't taken as named just because "F11" is.
                const QString name = key.toString(QKeySequence::NativeText);
                const bool named = std::any_of(keys.begin(), keys.end(), [&](const QString& k) {
                    return k.split(QStringLiteral(", ")).contains(name);
                });
                QVERIFY2(named, qPrintable(name));
            }
        // These letters are asked for by name, so they must be listed even if no action has them
        // as its shortcut.
        QVERIFY(keys.contains("T") && keys.contains("E") && keys.contains("G") &&
                keys.contains("C"));
        dialog->close();
    }
    // The error box as shown with the game at `scale`: its text's height and
    // its icon's size in device pixels.
    static std::pair<int, QSize> errorBoxAt(qreal scale) {
        // report() returns only once its box is closed, so the box is measured from within by a
        // timer that fires in the box's own event loop. The timer must be started before the call.
        MessageBoxReporter reporter;
        reporter.setScale([scale] { return scale; });
        std::pair<int, QSize> seen;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    // Measured before the click, which closes the box. The icon's size without its
                    // ratio times that ratio gives its pixels on the device.
                    seen = {QFontInfo(box->font()).pixelSize(),
                            box->iconPixmap().deviceIndependentSize().toSize() *
                                box->iconPixmap().devicePixelRatio()};
                    // Pressing Ok ends report(), and with it the wait above.
                    box->button(QMessageBox::Ok)->click();
                }
        });
        watch.start();
        reporter.report(QStringLiteral("Nie ma pliku"));
        return seen;
    }

    void theErrorBoxComesAtTheSizeOfTheGame() {
        const auto [text1, icon1] = errorBoxAt(1.0);
        const auto [text3, icon3] = errorBoxAt(3.0);
        QVERIFY(text1 > 0 && icon1.width() > 0);
        // Font sizes are rounded to whole pixels at both scales, so three times the small one may
        // be off by a little.
        QVERIFY2(std::abs(text3 - 3 * text1) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(text1).arg(text3)));
        // Drawn for its size: three times the style's size in pixels, not a
        // small picture stretched.
        const int own = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        QCOMPARE(icon3, QSize(3 * own, 3 * own));
    }
};

// Supplies main() with a QApplication and runs the private slots in the order they are declared.
// The class is defined in a source file, so moc's output for it is included below.
QTEST_MAIN(ViewTest)
#include "ViewTest.moc"
