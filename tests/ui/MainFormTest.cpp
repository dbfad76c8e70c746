/*
 * Drives the main window with keys, mouse clicks and session events, then checks the game state,
 * the widgets and the painted pixels. Before each test a fresh window is shown through the
 * ShownGame base, which also gives the tests the session, the recorded sounds and the recorded
 * error boxes. A press or an applied event runs the rules, which change the state, and the window
 * follows what the session says. Values written straight into the state run no rules, so a test
 * follows them with an event or has the session say them. Ordinary repaints wait for the event
 * loop, so tests that watch painting first drain what is already pending.
 */
#include "MainForm.h"

#include "ErrorBox.h"
#include "Layout.h"
#include "RecordingCuePlayer.h"
#include "RecordingReporter.h"
#include "SceneView.h"
#include "ShownGame.h"
#include "StatusPanel.h"
#include "TimeBar.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QProgressBar>
#include <QScreen>
#include <QtTest>
#include <memory>

using namespace mrkuz;
using namespace mrkuz::ui;

namespace {

// Collects the regions a widget is asked to paint.
class PaintSpy : public QObject {
public:
    // Grows with every paint event and is never cleared, so a spy has to be installed after the
    // pending paints have been handled.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on to the widget, which still paints as if nobody were watching.
        return false;
    }
};

// Counts the repaints a window had left for a later turn of the event loop:
// those it is asked for while the loop turns.
class UpdateRequestSpy : public QObject {
public:
    // Only what arrives inside turnTheLoop() counts. An update request delivered at any other
    // moment passes through the filter unnoticed.
    int requests = 0;
    void turnTheLoop() {
        watching_ = true;
        QCoreApplication::processEvents();
        watching_ = false;
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // The bool adds 0 or 1: one for each update request seen while watching_ is set.
        requests += watching_ && event->type() == QEvent::UpdateRequest;
        return false;
    }

private:
    bool watching_ = false;
};

} // namespace

// QObject has to stay the first base class, because moc requires it of a class with several bases.
class MainFormTest : public QObject, test::ShownGame {
    Q_OBJECT

    bool menuOpensAt(QWidget* widget, QPoint point) {
        // The point is in the widget's own coordinates. Visibility is read before the menu is
        // hidden again, and the hiding lets the next call start from a closed menu.
        QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, point);
        const bool open = form->popupMenu()->isVisible();
        form->popupMenu()->hide();
        return open;
    }
    // grab() renders the scene afresh and sends it paint events, so a PaintSpy installed on the
    // scene would record the whole grab as painted.
    QImage sceneImage() { return form->scene()->grab().toImage(); }
    // A scene arranged in the game's state shows once the session says it.
    void showArrangedScene() { session->sayArranged(); }

private slots:
    // A failed check here makes QtTest skip the test itself, so no test runs against a window that
    // did not show.
    void init() { QVERIFY(showMainForm()); }
    void cleanup() { form.reset(); }

    void theWindowHasItsFixedSizeCaptionAndButtons() {
        QCOMPARE(form->centralWidget()->size(), QSize(745, 526));
        QCOMPARE(form->scene()->geometry(), QRect(0, 0, 745, 486));
        // The bar begins where the scene ends, and together they fill the central widget: 486 + 40
        // = 526.
        QCOMPARE(form->statusBar()->geometry(), QRect(0, 486, 745, 40));
        QCOMPARE(form->windowTitle(), QStringLiteral("Mr Kuz"));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!form->windowIcon().isNull());
    }

    void activationTakesTheOuterWidthAndRestartsTheWalkingFrames() {
        QCOMPARE(state().WindowWidth, form->frameGeometry().width());
        QCOMPARE(state().WalkFrame, 1);
    }

    void keyPressesMoveTheHeroControlAndRepaintOnlyWhereHeWas() {
        session->apply(event::WalkTick{}); // the hero gets his first picture
        // Handles the repaint for the first picture now, so that it gets into neither the image
        // taken before the step nor the spy's region.
        QCoreApplication::processEvents();
        const QImage before = sceneImage();
        PaintSpy spy;
        form->scene()->installEventFilter(&spy);
        press(Qt::Key_Right);
        QCoreApplication::processEvents();
        QCOMPARE(state().heroX, 84);
        // One step is 10 pixels, from 74 to 84, so both the box he left and the box he entered may
        // be painted.
        const QRegion heroBoxes =
            QRegion(QRect({74, 398}, kHeroBox)) + QRegion(QRect({84, 398}, kHeroBox));
        QVERIFY(!spy.painted.isEmpty());
        // Subtracting the two boxes leaves whatever was painted outside them, which must be
        // nothing. This comes before the second grab, whose own paint events would reach the spy.
        QCOMPARE(spy.painted - heroBoxes, QRegion());
        const QImage after = sceneImage();
        QVERIFY(before != after);
        // Everything from column 200 to the right edge (200 + 545 = 745) must be the same as
        // before the step.
        QCOMPARE(before.copy(200, 0, 545, 486), after.copy(200, 0, 545, 486));
    }

    void aTickOfTheClockRepaintsTheTimeBarAloneNotThePanelUnderIt() {
        // Paints left over from showing the window are handled first, so the spies see only what
        // the tick causes.
        QCoreApplication::processEvents();
        PaintSpy panel, bar;
        form->statusBar()->installEventFilter(&panel);
        form->statusBar()->timeBar()->installEventFilter(&bar);
        session->apply(event::ClockTick{});
        QCoreApplication::processEvents();
        QVERIFY(!bar.painted.isEmpty());
        // Qt paints a parent again under a child that is not opaque, so an untouched panel shows
        // that the bar covers its own area completely.
        QCOMPARE(panel.painted, QRegion());
    }

    void modifiersAreIgnoredAndOtherKeysDoNothing() {
        press(Qt::Key_Right, Qt::ShiftModifier);
        press(Qt::Key_Right, Qt::ControlModifier);
        // Both presses count as plain steps: 74 + 10 + 10 = 94.
        QCOMPARE(state().heroX, 94);
        press(Qt::Key_A);
        press(Qt::Key_Tab);
        QCOMPARE(state().heroX, 94);
    }

    void heldKeysWalkWithEveryRepeatAndOnlyTheRealReleaseStands() {
        // The last argument marks an auto-repeat. It is false for the real press and release and
        // true for the pairs in between, so the events are built by hand and sent synchronously.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), false);
        QCoreApplication::sendEvent(form.get(), &down);
        session->apply(event::WalkTick{});
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
            QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(form.get(), &repeatUp);
            QCoreApplication::sendEvent(form.get(), &repeatDown);
        }
        // The first press and the three repeated ones make four steps: 74 - 4 * 10 = 34.
        QCOMPARE(state().heroX, 34);
        QCOMPARE(
            state().pictureOf[index(Obj::ImageKuz)],
            std::optional(Obj::Image10)); // a repeat's release does not show the standing frame
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), false);
        QCoreApplication::sendEvent(form.get(), &up);
        QCOMPARE(state().pictureOf[index(Obj::ImageKuz)], std::optional(Obj::Image9));
    }

    void spaceDoesNothingWhileUseIsDisabledAndUsesWhenEnabled() {
        // Writing the position runs no rules, so Use stays disabled and Space plays no cue.
        state().heroX = 672;
        state().heroTop = 176;
        press(Qt::Key_Space);
        QVERIFY(sound.cues.empty());
        QVERIFY(!form->useAction()->isEnabled());
        state().QuestStage = 1;
        // Starting 10 pixels short lets a real step carry him to 662, and it is this step that
        // makes the rules enable Use.
        state().heroX = 652;
        press(Qt::Key_Right);
        QVERIFY(form->useAction()->isEnabled());
        press(Qt::Key_Space);
        QCOMPARE(state().QuestStage, 2);
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::ComputerWorks});
        // The use moved the quest on to stage 2, and the action is disabled again at once, without
        // another step.
        QVERIFY(!form->useAction()->isEnabled());
    }

    void theContextMenuUseItemActsOnlyWhileEnabled() {
        state().QuestStage = 2;
        state().heroX = 200;
        state().heroTop = 74;
        // Qt ignores trigger() on a disabled action, so the stage stays 2 although the hero
        // already stands near the spot. The step left to 190 is what enables it.
        form->useAction()->trigger();
        QCOMPARE(state().QuestStage, 2);
        press(Qt::Key_Left);
        form->useAction()->trigger();
        QCOMPARE(state().QuestStage, 3);
    }

    // Matches the object name, not the caption, and gives null when no menu has that name. QtTest
    // does not run it as a test, although it stands among the private slots, because it takes an
    // argument.
    QMenu* menuNamed(const char* name) { return form->findChild<QMenu*>(QLatin1String(name)); }

    void theMenusHaveTheirCaptionsAndOnlyUseStartsDisabled() {
        QStringList bar;
        for (QAction* a : form->menuBar()->actions())
            bar << a->text();
        // The view menu is the program's own, between the game's two.
        QCOMPARE(bar, QStringList({"&Gra", "&Widok", "&Pomoc"}));
        QStringList gra, pomoc, popup;
        // A submenu is recognised by the name of its menu and a plain item by the name of its
        // action. A new item of the program's own in this menu has to be added to this list, or
        // the comparison of captions below fails.
        for (QAction* a : menuNamed("Gra1")->actions())
            if (!QStringList({"Pauza", "DzwiekiOrientacyjne", "SygnalCelu", "Czas1"})
                     .contains(a->menu() ? a->menu()->objectName()
                                         : a->objectName())) // the program's own additions
                gra << (a->isSeparator() ? "-" : a->text());
        for (QAction* a : menuNamed("Pomoc1")->actions())
            if (a->objectName() != "Klawisze1") // the program's own, the list of keys
                pomoc << a->text();
        for (QAction* a : form->popupMenu()->actions()) {
            popup << (a->isSeparator() ? "-" : a->text());
            // Separators go through this check too, so Use must be the only disabled entry of any
            // kind.
            QCOMPARE(a->isEnabled(), a != form->useAction());
        }
        QCOMPARE(gra, QStringList({"&Start", "&Dźwięk", "&Głośność", "-", "&Zakończ"}));
        QCOMPARE(pomoc, QStringList({"&Pomoc", "&O programie"}));
        QCOMPARE(popup, QStringList({"Start", "-", "Użyj", "-", "Pomoc", "-", "Zakończ"}));
        // The game's own items keep their names and their order among the
        // program's additions.
        const QStringList own{"Start1", "Zakocz1", "Zakocz2"};
        QStringList names;
        // The names are collected in menu order, so the comparison fails for a missing item as
        // well as for a moved one.
        for (QAction* a : menuNamed("Gra1")->actions())
            if (own.contains(a->objectName()))
                names << a->objectName();
        QCOMPARE(names, own);
    }

    void altGAndAltPOpenTheirMenus() {
        QMenu* gra = menuNamed("Gra1");
        QMenu* pomoc = menuNamed("Pomoc1");
        press(Qt::Key_G, Qt::AltModifier);
        // Opening may take some turns of the event loop, so this polls instead of checking once.
        // The menu is hidden before the next key, since an open popup would receive that key
        // itself.
        QTRY_VERIFY(gra->isVisible());
        gra->hide();
        press(Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(pomoc->isVisible());
        pomoc->hide();
        QCOMPARE(state().heroX, 74); // menu keys are not the hero's
        QVERIFY(!session->paused()); // Alt+P is the help menu's, not pause
    }

    void theContextMenuOpensOverTheScenesAndTheHeroButNotOverThings_data() {
        // An empty name means that nothing is shown beyond what a fresh game shows.
        QTest::addColumn<QString>("shownObject");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the house") << QString() << QPoint(400, 100) << true;
        QTest::newRow("the hero, before he has a picture") << QString() << QPoint(90, 420) << true;
        QTest::newRow("a shown diskette") << "ImageDisk" << QPoint(700, 410) << false;
        QTest::newRow("a shown bomb") << "ImageBomb1" << QPoint(60, 470) << false;
        QTest::newRow("the dish") << "ImageDanie" << QPoint(280, 310) << false;
        QTest::newRow("the kettle") << "ImageCzajnik" << QPoint(680, 330) << false;
        QTest::newRow("the dead hero") << "ImageDead" << QPoint(180, 400) << false;
        QTest::newRow("the boss over a shown item") << "ImageBoss" << QPoint(700, 410) << true;
        QTest::newRow("the bathroom") << "ImageWC" << QPoint(300, 200) << true;
    }
    void theContextMenuOpensOverTheScenesAndTheHeroButNotOverThings() {
        QFETCH(QString, shownObject);
        QFETCH(QPoint, point);
        QFETCH(bool, opens);
        // In the boss row the diskette is shown as well. The same point over the diskette alone
        // opens nothing, so the menu can open there only because the boss lies on top.
        state().shown[index(Obj::ImageDisk)] = shownObject == "ImageBoss";
        // The result is dereferenced unchecked, so each name in the table must be one that
        // objectNamed() knows.
        if (!shownObject.isEmpty())
            state().shown[index(*objectNamed(shownObject.toStdString()))] = true;
        // The house is layered above the bathroom and would otherwise be what the click meets.
        if (shownObject == "ImageWC")
            state().shown[index(Obj::ImageDom)] = false;
        showArrangedScene();
        QCOMPARE(menuOpensAt(form->scene(), point), opens);
    }

    void theContextMenuOpensAnywhereOnTheStatusBar() {
        // Each point is local to the widget clicked: the panel itself first, then its label, its
        // bar and its text.
        QVERIFY(menuOpensAt(form->statusBar(), QPoint(700, 20)));
        QVERIFY(menuOpensAt(form->statusBar()->startLabel(), QPoint(3, 3)));
        QVERIFY(menuOpensAt(form->statusBar()->timeBar(), QPoint(10, 4)));
        QVERIFY(menuOpensAt(form->statusBar()->statusText(), QPoint(10, 5)));
    }

    void nothingOpensWhereNoControlIsShown() {
        state().shown[index(Obj::ImageDom)] = false;
        showArrangedScene();
        // The same point opens the menu while the house is shown, so the house was the only thing
        // there to answer the click.
        QVERIFY(!menuOpensAt(form->scene(), QPoint(400, 100)));
    }

    void aLeftClickOnStartRestartsAndTurnsItBlack() {
        QTest::mouseClick(form->statusBar()->startLabel(), Qt::LeftButton);
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::Restart});
        // A restart puts him at 72, not at the 74 where a freshly shown game has him, so the value
        // proves that the restart ran.
        QCOMPARE(state().heroX, 72);
        QCOMPARE(form->statusBar()->startLabel()->colour(), QColor(Qt::black));
    }

    void theStatusBarShowsTimeTextAndColour() {
        session->apply(event::ClockTick{});
        QCOMPARE(form->statusBar()->timeBar()->value(), 299);
        QCOMPARE(form->statusBar()->timeBar()->maximum(), 300);
        QLabel* text = form->statusBar()->statusText();
        QCOMPARE(text->text(),
                 QStringLiteral("Nie mogę się spóźnić, a nie jestem gotowy do pracy !"));
        QCOMPARE(text->pos(), QPoint(64, 22));
        QCOMPARE(text->palette().color(text->foregroundRole()), QColor(0, 255, 0));
        QVERIFY(text->font().bold());
        // The step from 652 to 662 at this height brings the new remark.
        state().heroX = 652;
        state().heroTop = 176;
        press(Qt::Key_Right);
        QCOMPARE(text->text(), QStringLiteral("Nareście jakaś wskazówka !"));
        QCOMPARE(text->pos(), QPoint(64, 22));
        // The label is resized to its new text while its left edge stays at 64, so a longer remark
        // grows to the right.
        QCOMPARE(text->width(), text->fontMetrics().horizontalAdvance(text->text()));
    }

    // What the screen shows of the time bar now: the window's own pixels, as
    // its last paint left them.
    QImage timeBarPixels() {
        // The grab covers the whole window, so the bar's corner is mapped to window coordinates.
        // copy() counts image pixels, which agree with widget coordinates only at a device pixel
        // ratio of 1.
        const QRect bar(form->statusBar()->timeBar()->mapTo(form.get(), QPoint(0, 0)),
                        form->statusBar()->timeBar()->size());
        return form->screen()->grabWindow(form->winId()).toImage().copy(bar);
    }
    // The same once the event loop has had its turn.
    QImage timeBarOnScreen() {
        QCoreApplication::processEvents();
        return timeBarPixels();
    }

    void aTickOfTheClockIsOnTheScreenAsItsHandlerEndsWithNothingLeftForLater() {
        // Update requests left from showing the window are used up before the spy is installed, or
        // they would be counted against the ticks.
        QCoreApplication::processEvents();
        UpdateRequestSpy later;
        form->installEventFilter(&later);
        // Near the full bar and near the empty one (where Qt's own bar would
        // not draw a change this small).
        for (int from : {300, 8}) {
            // Six ticks from 300 end at 294 and six from 8 end at 2, so the clock never runs out
            // during the test.
            state().timeLeft = from;
            for (int tick = 1; tick <= 6; ++tick) {
                const QImage before = timeBarPixels();
                session->apply(event::ClockTick{});
                // No turn of the event loop in between.
                QVERIFY2(timeBarPixels() != before,
                         qPrintable(QStringLiteral("%1 s left").arg(state().timeLeft)));
                // Turned only after the pixels were compared. Had the tick merely scheduled its
                // repaint, the comparison would already have failed, and the request would be
                // counted here.
                later.turnTheLoop();
            }
        }
        QCOMPARE(later.requests, 0);
    }

    void theTimeBarMovesOnTheScreenAtEveryTick() {
        QImage before = timeBarOnScreen();
        QCOMPARE(before.size(), QSize(289, 8));
        for (int ticks : {1, 2, 10}) {
            session->apply(event::ClockTick{});
            const QImage after = timeBarOnScreen();
            QVERIFY2(after != before, qPrintable(QStringLiteral("tick %1").arg(ticks)));
            // Each image becomes the base for the next, so every tick is compared with the one
            // just before it.
            before = after;
        }
    }

    void theTimeBarIsFilledFromTheLeftInBlocks() {
        // Takes the clock from 300 to 150, which is half the bar.
        for (int i = 0; i < 150; ++i)
            session->apply(event::ClockTick{});
        const QImage bar = form->statusBar()->timeBar()->grab().toImage();
        const QColor block = form->statusBar()->timeBar()->palette().color(QPalette::Highlight);
        const QColor empty = form->statusBar()->timeBar()->palette().color(QPalette::Button);
        int blocks = 0, gaps = 0;
        // Column 0 is the edge, and the loop covers 142 columns of the filled half. Blocks are
        // five columns wide with a one-column line after each, which gives about 119 block columns
        // and 23 lines, so both limits below leave some room.
        for (int x = 1; x < 143; ++x) {
            const QColor c = bar.pixelColor(x, 4);
            blocks += c == block;
            gaps += c != block && c != empty;
        }
        QVERIFY(blocks > 100);
        QVERIFY(gaps > 15); // a line between each two blocks
        // Columns 143 to 145 are left out, because the fill ends around there and a column may be
        // partly covered.
        for (int x = 146; x < 288; ++x)
            QCOMPARE(bar.pixelColor(x, 4), empty); // half the time: half the bar
    }

    void everyColumnOfTheTimeBarIsABlockALineBetweenBlocksOrTheEmptyTrough_data() {
        QTest::addColumn<int>("value");
        // Both ends of the range, one second away from each end, a nearly empty bar and the half.
        for (int value : {0, 1, 7, 150, 299, 300})
            QTest::addRow("%d s", value) << value;
    }
    void everyColumnOfTheTimeBarIsABlockALineBetweenBlocksOrTheEmptyTrough() {
        QFETCH(int, value);
        TimeBar bar(nullptr);
        // Without its edge this leaves 288 columns by 15 rows, which is exactly 48 blocks of six
        // columns.
        bar.resize(290, 17);
        bar.setRange(0, 300);
        bar.setValue(value);
        const QImage image = bar.grab().toImage();
        const QColor block = bar.palette().color(QPalette::Highlight);
        const QColor empty = bar.palette().color(QPalette::Button);
        // Gives share parts of the first colour and the rest of the second, per channel and
        // unrounded. A share of 1 returns the first colour, 0 the second.
        const auto mix = [](const QColor& a, const QColor& b, double share) {
            const auto m = [share](int x, int y) { return x * share + y * (1 - share); };
            return std::array{m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue())};
        };
        const QRgb dark = bar.palette().color(QPalette::Dark).rgb();
        const QRgb light = bar.palette().color(QPalette::Light).rgb();
        // The top row is dark and the bottom row light over the full width, corners included, so
        // the side columns are checked only for rows 1 to 15.
        for (int x = 0; x < 290; ++x) { // the sunken edge
            QCOMPARE(image.pixel(x, 0), dark);
            QCOMPARE(image.pixel(x, 16), light);
        }
        for (int y = 1; y < 16; ++y) {
            QCOMPARE(image.pixel(0, y), dark);
            QCOMPARE(image.pixel(289, y), light);
        }
        const auto between = mix(block, empty, 0.45);
        // The width comes from the bar itself, so what is tested is how that width is painted, not
        // how it follows from the value.
        const double filled = bar.filledWidth();
        for (int x = 0; x < 288; ++x) {
            // Every sixth column is the line between blocks: 5, 11, 17 and so on, counted inside
            // the edge. Mixing the block colour with itself only brings it to the same array type
            // as the line's colour.
            const auto own = x % 6 == 5 ? between : mix(block, block, 1);
            // How much of this column is filled. For a width of 6.72, columns 0 to 5 give 1,
            // column 6 gives 0.72 and column 7 gives 0, so the last column fades into the trough.
            const double cover = std::clamp(filled - x, 0.0, 1.0);
            const QColor ownColour(int(std::lround(own[0])), int(std::lround(own[1])),
                                   int(std::lround(own[2])));
            const auto want = mix(ownColour, empty, cover);
            for (int y = 1; y < 16; ++y) {
                const QColor got = image.pixelColor(x + 1, y);
                // Each channel may be off by one, since the expected value is a fraction and a
                // painted one is whole.
                QVERIFY2(std::abs(got.red() - want[0]) <= 1 &&
                             std::abs(got.green() - want[1]) <= 1 &&
                             std::abs(got.blue() - want[2]) <= 1,
                         qPrintable(QStringLiteral("column %1 row %2").arg(x).arg(y)));
            }
        }
    }

    void theStartBevelIs49By25() {
        const QImage panel = form->statusBar()->grab().toImage();
        const QPalette& p = form->statusBar()->palette();
        const QRgb light = p.color(QPalette::Light).rgb(), dark = p.color(QPalette::Dark).rgb();
        // Columns 8 to 56 are 49 pixels and rows 8 to 32 are 25. The top right and bottom left
        // corners belong to the dark sides.
        for (int x = 8; x <= 56; ++x) {
            QCOMPARE(panel.pixel(x, 8), x < 56 ? light : dark);
            QCOMPARE(panel.pixel(x, 32), dark);
        }
        for (int y = 9; y <= 32; ++y) {
            QCOMPARE(panel.pixel(8, y), y < 32 ? light : dark);
            QCOMPARE(panel.pixel(56, y), dark);
        }
        // One pixel past the right side and one below the bottom must not be dark, or the bevel
        // would be larger than its name says.
        QVERIFY(panel.pixel(57, 20) != dark);
        QVERIFY(panel.pixel(20, 33) != dark);
    }

    void showingTheWindowRunsItsActivationHandlerBeforeAnyEvent() {
        // Declared in this order so that the form is destroyed first, then its session, and last
        // the two recorders the session was given.
        test::RecordingCuePlayer quiet;
        test::RecordingReporter noBox;
        GameSession freshGame(quiet, noBox, "SOUND/");
        TMainForm fresh(freshGame);
        // Zero before the showing, so the width checked afterwards can only come from the
        // activation.
        QCOMPARE(freshGame.game().state().WindowWidth, 0);
        fresh.show(); // no event is handled: nothing but the showing activates it
        QCOMPARE(freshGame.game().state().WindowWidth, fresh.frameGeometry().width());
        QCOMPARE(freshGame.game().state().WalkFrame, 1);
        QTest::keyClick(&fresh, Qt::Key_Right);
        QCOMPARE(freshGame.game().state().heroX, 84);
    }

    void everyNewRemarkIsTheStatusTextsAccessibleName() {
        state().heroX = 652;
        state().heroTop = 176;
        press(Qt::Key_Right);
        // The remark has to reach assistive tools as the label's name, so it is read through the
        // accessibility interface and not from the label.
        QAccessibleInterface* text =
            QAccessible::queryAccessibleInterface(form->statusBar()->statusText());
        QVERIFY(text);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Nareście jakaś wskazówka !"));
    }

    void inventorySlotsShowTheirItemsAtTheirSizes() {
        // Looks for the slot in the layers below the text and then in those above it. A slot found
        // in neither gives a default view.
        const auto slotView = [&](Obj slot) {
            for (auto layers : {statusLayersBelowText(), statusLayersAboveText()})
                for (const Control& c : layers)
                    if (c.obj == slot) {
                        PictureStore pictures(1.0);
                        return viewOf(c, state(), pictures);
                    }
            return ControlView{};
        };
        state().shown[index(Obj::ImageDisk)] = true;
        state().heroX = 662;
        // Set by hand, because no step is taken that would let the rules enable it, and Space does
        // nothing while Use is disabled.
        state().useEnabled = true;
        press(Qt::Key_Space);
        QCOMPARE(slotView(Obj::ImageTemp).rect, QRect(715, 9, 24, 24));
        // Puts a picture straight into another slot, to show that the rectangle depends on the
        // slot and its item: 39 by 34 here against 24 by 24 above.
        state().pictureOf[index(Obj::ImageTemp5)] = Obj::ImageCzajnik;
        state().shown[index(Obj::ImageTemp5)] = true;
        QCOMPARE(slotView(Obj::ImageTemp5).rect, QRect(500, 3, 39, 34));
    }

    void theLayersPutThingsOverTheHouseAndTheBossOverAll() {
        const auto layer = [](Obj o) {
            // Kept in a local so that both iterators belong to one container. The position in it
            // is the drawing order, and a higher number lies on top.
            const auto layers = sceneLayers();
            return std::find_if(layers.begin(), layers.end(), [o](auto& c) { return c.obj == o; }) -
                   layers.begin();
        };
        QVERIFY(layer(Obj::ImageKoniec) < layer(Obj::ImageDom));
        QVERIFY(layer(Obj::ImageWC) < layer(Obj::ImageDom));
        for (Obj item : {Obj::ImageKey, Obj::ImageDisk, Obj::ImageBomb1, Obj::ImageTeczka})
            QVERIFY(layer(Obj::ImageDom) < layer(item) && layer(item) < layer(Obj::ImageKuz));
        QVERIFY(layer(Obj::ImageBomb1) < layer(Obj::ImageBomb2));
        QVERIFY(layer(Obj::ImageKuz) < layer(Obj::ImageDead));
        // An object that is not in the list would give the full size, so size - 1 shows that the
        // boss is both present and last.
        QCOMPARE(layer(Obj::ImageBoss), qsizetype(sceneLayers().size() - 1));
    }

    void theWalkingTimerIsOneShotAndArmingItAgainChangesNothing() {
        QTRY_VERIFY(!session->walkingTimer().isActive()); // the start-up tick has passed
        const int frame = state().WalkFrame;
        press(Qt::Key_Right);
        QVERIFY(session->walkingTimer().isActive());
        // Starting the timer afresh would put the remaining time back to the full interval, so it
        // must not be larger after the second press.
        const int left = session->walkingTimer().remainingTime();
        press(Qt::Key_Right);
        QVERIFY(session->walkingTimer().remainingTime() <= left); // not started afresh
        QTRY_VERIFY(!session->walkingTimer().isActive());
        // The tick shows the picture of the frame it found and then advances the counter, hence
        // the old frame here and the next one below.
        QCOMPARE(state().pictureOf[index(Obj::ImageKuz)],
                 std::optional(walkingFrame(false, frame)));
        // Leaves time for a second tick, which would move the frame on by two. The counter wraps,
        // so after frame 7 comes 0.
        QTest::qWait(150);
        QCOMPARE(state().WalkFrame, (frame + 1) % 8); // two armings gave exactly one tick
    }

    void aFailingCueShowsItsTextInTheErrorBox() {
        sound.failing = {Cue::Restart};
        form->Label1Click();
        QCOMPARE(errors.messages, QStringList({"cannot open SOUND/21.wav"}));
        QCOMPARE(state().timeLeft, 300); // the reset before the cue stands
    }

    void neverMoreThanOneErrorBoxAtATimeWhileTheClockKeepsTime() {
        sound.failEverything = true;
        // Runs while the box is up. The click inside it fails as well, but it must not open a
        // second box, so one message is recorded in all.
        errors.whileOpen = [this] {
            form->Label1Click(); // a click that got through
            for (int second = 0; second < 40; ++second)
                session->apply(event::ClockTick{}); // the box left open for 40 seconds
            QCOMPARE(state().timeLeft, 300);        // nothing runs under the box
        };
        form->Label1Click();
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(errors.mostOpenAtOnce, 1);
        // The click returns only after the held ticks have been applied: 300 - 40 = 260, with no
        // turn of the event loop needed.
        QCOMPARE(state().timeLeft, 260); // the 40 seconds were taken off once it closed
        QCOMPARE(form->statusBar()->timeBar()->value(), 260);
        // Otherwise the next box would run the nested click and the 40 ticks again.
        errors.whileOpen = nullptr;
        form->Label1Click();
        QCOMPARE(errors.messages.size(), 2); // the next failure shows its own box
    }

    void errorBoxTextGetsAFullStopOnlyAfterCharactersAboveIt_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // The last character decides, by its code compared with that of the full stop, 46. The
        // codes of ! (33), ) (41) and , (44) are not above it and add nothing, while 5 (53), ?
        // (63) and letters get a stop. An empty message stays empty.
        QTest::newRow("a letter") << "a"
                                  << "a.";
        QTest::newRow("an exclamation mark") << "a!"
                                             << "a!";
        QTest::newRow("a parenthesis") << "a)"
                                       << "a)";
        QTest::newRow("a full stop") << "."
                                     << ".";
        QTest::newRow("a question mark") << "a?"
                                         << "a?.";
        QTest::newRow("a Polish letter") << "błąd"
                                         << "błąd.";
        QTest::newRow("a digit") << "error 5"
                                 << "error 5.";
        QTest::newRow("a comma") << "a,"
                                 << "a,";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxTextGetsAFullStopOnlyAfterCharactersAboveIt() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(errorBoxText(message), shown);
    }
};

// Supplies main() with the application object and runs the tests in the order they are declared.
// The moc file has to be included after it, because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
