// What the three dialogs share: created once and hidden, shown modeless,
// brought to the front, hidden by a close request, centred the first time and
// left where the player put them.
#include "AboutBox.h"
#include "Fonts.h"
#include "OKBottomDlg.h"
#include "Reklama.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace mrkuz::ui;

class DialogWindows : public QObject {
    Q_OBJECT

    // The windows of the program in the order it creates them.
    std::unique_ptr<QWidget> mainWindow;
    // The advertisement is handed the About box and each dialog is handed the main window, all as
    // plain pointers, so init creates them in this order and cleanup destroys them in reverse.
    std::unique_ptr<TAboutBox> about;
    std::unique_ptr<TReklama> reklama;
    std::unique_ptr<TOKBottomDlg> description;

    // Any name other than the two tested for yields the game description, so a further dialog
    // needs a test of its own here. The pointer is borrowed and lasts until cleanup.
    TFixedDialog* dialog(const QString& name) const {
        if (name == "AboutBox")
            return about.get();
        if (name == "Reklama")
            return reklama.get();
        return description.get();
    }

    // The one table behind the _data slots; a test fetches by name just the columns it needs. The
    // last column is false for the About box alone, whose title bar must have no close button.
    void eachDialog() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("game description") << "OKBottomDlg"
                                          << "Opis Gry" << QSize(505, 462) << true;
        QTest::newRow("About box") << "AboutBox"
                                   << "O programie" << QSize(266, 225) << false;
        QTest::newRow("advertisement") << "Reklama"
                                       << "Reklama" << QSize(593, 441) << true;
    }

    // A failed QVERIFY returns from this helper alone: the row is marked as failed, but the
    // calling test runs on.
    void showMainWindow() {
        mainWindow->show();
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
    }

private slots:
    // Qt Test calls this before each data row, so a row starts with new windows that have not been
    // shown or moved.
    void init() {
        // A main window away from the screen's middle, so that centring on it
        // differs from centring on the screen.
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setWindowTitle("MrKuz");
        mainWindow->setGeometry(QRect(QPoint(0, 0), QSize(240, 160)));
        about = std::make_unique<TAboutBox>(mainWindow.get());
        reklama = std::make_unique<TReklama>(about.get(), mainWindow.get());
        description = std::make_unique<TOKBottomDlg>(mainWindow.get());
        // The About box's animation is not under test here; keep its ticks away.
        about->Timer1->setInterval(24 * 3600 * 1000);
    }

    // Qt Test runs this after each row, even one that failed, so no window is left over to disturb
    // the next row's focus or its count of top-level widgets.
    void cleanup() {
        description.reset();
        reklama.reset();
        about.reset();
        mainWindow.reset();
    }

    void dialogsAreCreatedHiddenWithTheirCaptionSizeFontAndFaceColour_data() { eachDialog(); }
    void dialogsAreCreatedHiddenWithTheirCaptionSizeFontAndFaceColour() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        TFixedDialog* d = dialog(name);
        QVERIFY(d->isHidden());
        QCOMPARE(d->windowTitle(), caption);
        QCOMPARE(d->size(), clientSize);
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QCOMPARE(d->minimumSize(), clientSize);
        QCOMPARE(d->maximumSize(), clientSize);
        QCOMPARE(d->font().pixelSize(), windowFont().pixelSize());
        QCOMPARE(d->font().family(), windowFont().family());
        QCOMPARE(d->backgroundRole(), QPalette::Button);
        QVERIFY(d->autoFillBackground());
        // A std::unique_ptr owns the dialog, so Qt deleting it on close would lead to a second
        // deletion.
        QVERIFY(!d->testAttribute(Qt::WA_DeleteOnClose));
    }

    void titleBarsOfferOnlyWhatEachDialogAllows_data() { eachDialog(); }
    void titleBarsOfferOnlyWhatEachDialogAllows() {
        QFETCH(QString, name);
        QFETCH(bool, closeButton);
        const Qt::WindowFlags flags = dialog(name)->windowFlags();
        // With CustomizeWindowHint Qt adds no default title bar buttons, so what the bar offers
        // rests on the hints tested below.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeButton);
        QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeButton);
    }

    void presentingShowsRaisesAndActivatesTheOneDialog_data() { eachDialog(); }
    void presentingShowsRaisesAndActivatesTheOneDialog() {
        QFETCH(QString, name);
        TFixedDialog* d = dialog(name);
        showMainWindow();
        // topLevelWidgets lists hidden windows too, so the dialogs are already counted and a
        // larger number later would mean that presenting created another window.
        const int windowsBefore = QApplication::topLevelWidgets().size();

        d->present();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QVERIFY(d->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), d);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), d); // keys go to the dialog

        // The player goes back to the main window; the menu shows the dialog
        // again: the same window comes to the front, no second one appears.
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        QVERIFY(d->isVisible());
        d->present();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTRY_COMPARE(QApplication::activeWindow(), d);
        // Presenting a dialog that is already in front must leave it active and add no window
        // either.
        d->present();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
        QVERIFY(mainWindow->isVisible());
    }

    void aCloseRequestHidesTheDialogWithoutDestroyingIt_data() { eachDialog(); }
    void aCloseRequestHidesTheDialogWithoutDestroyingIt() {
        QFETCH(QString, name);
        // QPointer turns null once its object is destroyed, so the isNull test further down can
        // tell without touching a dead object.
        QPointer<TFixedDialog> d = dialog(name);
        d->present();
        QVERIFY(QTest::qWaitForWindowExposed(d));

        QCloseEvent close;
        QApplication::sendEvent(d, &close);
        QVERIFY(!close.isAccepted());
        QVERIFY(d->isHidden());
        // A deleteLater would still be waiting in the event queue; delivering such deletions now
        // brings it to light before the pointer is tested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!d.isNull());

        // close() returns whether the event was accepted, so a refusal gives false although the
        // dialog ends up hidden.
        QVERIFY(!d->close()); // the same through QWidget::close
        QVERIFY(d->isHidden());

        d->present(); // and it comes back when asked for
        QVERIFY(QTest::qWaitForWindowActive(d));
    }

    void escapeHidesTheDialogAsItsCloseRequestDoes_data() { eachDialog(); }
    void escapeHidesTheDialogAsItsCloseRequestDoes() {
        QFETCH(QString, name);
        TFixedDialog* d = dialog(name);
        d->present();
        QVERIFY(QTest::qWaitForWindowActive(d));
        // The key first goes to the control that has the focus, as it does for a player, and has
        // to take effect from there; the second round sends it to the dialog itself.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->window(), d);
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(d->isHidden());
        d->present(); // and it comes back when asked for
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isHidden());
    }

    void theFirstShowingCentresTheDialogOnItsScreen_data() { eachDialog(); }
    void theFirstShowingCentresTheDialogOnItsScreen() {
        QFETCH(QString, name);
        TFixedDialog* d = dialog(name);
        QVERIFY(!d->hasBeenPlaced());
        showMainWindow();
        d->present();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        const QRect screen = d->screen()->availableGeometry();
        // QRect::center rounds to whole pixels, so a difference of one pixel is accepted in each
        // direction.
        const QPoint offset = d->geometry().center() - screen.center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QString("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void theDialogReappearsWhereThePlayerLeftIt_data() { eachDialog(); }
    void theDialogReappearsWhereThePlayerLeftIt() {
        QFETCH(QString, name);
        TFixedDialog* d = dialog(name);
        d->present();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // Away from the centred place in both directions, so that centring again on a later
        // showing would be noticed.
        const QPoint moved = d->pos() + QPoint(-37, 23);
        d->move(moved);
        QCOMPARE(d->pos(), moved);

        d->close();
        QVERIFY(d->isHidden());
        d->present();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QCOMPARE(d->pos(), moved);

        // hide() sends no close event, so this covers a second way for the dialog to vanish and
        // come back.
        d->hide();
        d->present();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QCOMPARE(d->pos(), moved);
    }
};

QTEST_MAIN(DialogWindows)
#include "test_dialog_windows.moc"
