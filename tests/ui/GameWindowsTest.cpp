/*
 * Builds the main form and its dialogs over a recording cue player and a recording reporter, then
 * works them as a player would, through menu items, keys and window activation. The tests check
 * when the dialogs are made, how they are named, sized, shown and hidden, and which window the
 * keys reach. Activation arrives through the event loop, so a test must wait for a window to
 * become active before it relies on focus. The effect on the game is read from the state behind
 * the session, which goes on while dialogs are open.
 */
#include "GameWindows.h"

#include "IdleWork.h"
#include "RecordingCuePlayer.h"
#include "RecordingReporter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>

using namespace mrkuz;
using namespace mrkuz::ui;

namespace {
// Searches everything below the form by object name, not by the visible label; the result is null
// if no action bears that name.
QAction* menuItem(TMainForm& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}
} // namespace

class GameWindowsTest : public QObject {
    Q_OBJECT
    test::RecordingCuePlayer sound;
    test::RecordingReporter noBox;
    // Declared after the player and the reporter it is built with, so it is destroyed before them.
    std::unique_ptr<GameWindows> w;

private slots:
    void init() {
        w = std::make_unique<GameWindows>(sound, noBox, "SOUND/");
        w->MainForm.show();
        w->MainForm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->MainForm));
    }
    void cleanup() { w.reset(); }

    void theDialogsAreMadeRightAfterTheFirstFrameInTheirOrder() {
        // The dialogs are made by idle work, so the event loop has to run until none is left.
        QTRY_VERIFY(!idle::pending());
        QCOMPARE(w->MainForm.findChildren<TAboutBox*>().size(), 1);
        const QObjectList made = w->MainForm.children();
        // Gives the index among the form's children. QObject appends each new child, so a smaller
        // index means made earlier; -1 means not found.
        const auto place = [&](const char* name) {
            for (qsizetype i = 0; i < made.size(); ++i)
                if (made[i]->objectName() == QLatin1String(name))
                    return i;
            return qsizetype(-1);
        };
        // Needed beside the order checks: a missing AboutBox would give -1, which is less than any
        // index and would pass them.
        QVERIFY(place("AboutBox") >= 0);
        QVERIFY(place("AboutBox") < place("Reklama"));
        QVERIFY(place("Reklama") < place("OKBottomDlg"));
    }

    void theDialogsKeepTheirOwnNamesAndRolesBesideTheMainWindowsAccessibility() {
        for (QWidget* dialog :
             {static_cast<QWidget*>(&w->AboutBox()), static_cast<QWidget*>(&w->Reklama()),
              static_cast<QWidget*>(&w->OKBottomDlg())}) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(dialog);
            QCOMPARE(box->role(), QAccessible::Dialog);
            QCOMPARE(box->text(QAccessible::Name), dialog->windowTitle());
            const auto buttons = dialog->findChildren<QAbstractButton*>();
            // Without a button the loop below would check nothing and still pass.
            QVERIFY(!buttons.isEmpty());
            for (QAbstractButton* b : buttons) {
                QAccessibleInterface* button = QAccessible::queryAccessibleInterface(b);
                QCOMPARE(button->role(), QAccessible::Button);
                // The ampersand only marks the shortcut letter and must not be read out: "&OK" has
                // to be named "OK".
                QCOMPARE(button->text(QAccessible::Name), b->text().remove(u'&'));
            }
        }
    }

    void theDialogsAreCreatedHidden() {
        QVERIFY(!w->AboutBox().isVisible());
        QVERIFY(!w->Reklama().isVisible());
        QVERIFY(!w->OKBottomDlg().isVisible());
    }

    void bothHelpItemsShowTheGameDescription() {
        for (const char* item : {"Pomoc2", "Pomoc3"}) {
            // Hidden again so that the second item has to show the description itself instead of
            // finding it open from the first round.
            w->OKBottomDlg().hide();
            w->MainForm.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w->MainForm));
            menuItem(w->MainForm, item)->trigger();
            QVERIFY(w->OKBottomDlg().isVisible());
            QVERIFY(QTest::qWaitForWindowActive(&w->OKBottomDlg()));
        }
    }

    void theAboutItemShowsTheAboutBoxAndAgainOnlyBringsItForward() {
        menuItem(w->MainForm, "Oprogramie1")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&w->AboutBox()));
        const QPoint place = w->AboutBox().pos();
        // The main window comes to the front first, so that the second choice of the item really
        // has to raise the box.
        w->MainForm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->MainForm));
        menuItem(w->MainForm, "Oprogramie1")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&w->AboutBox()));
        QCOMPARE(w->AboutBox().pos(), place);
        // Choosing the item twice must not have made a second box.
        QCOMPARE(w->MainForm.findChildren<TAboutBox*>().size(), 1);
    }

    // A dialog opened from the menus comes at the size the game is shown at;
    // one open when the player picks another size follows at once.
    void theDialogsComeAtTheGamesSizeAndFollowItWhileOpen() {
        w->MainForm.setViewPercent(125);
        QCOMPARE(w->MainForm.viewScale(), 1.25);
        menuItem(w->MainForm, "Pomoc2")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&w->OKBottomDlg()));
        // The size at 100 percent is 505 by 462; times 1.25 that is 631.25 by 577.5, rounded to
        // 631 by 578.
        QCOMPARE(w->OKBottomDlg().size(), QSize(631, 578));
        // The description is still open here, so it must shrink without being opened again.
        w->MainForm.findChild<QAction*>(QStringLiteral("Widok100"))->trigger();
        QCOMPARE(w->MainForm.viewScale(), 1.0);
        QCOMPARE(w->OKBottomDlg().size(), QSize(505, 462));
        QCOMPARE(w->AboutBox().size(), QSize(266, 225));
    }

    void keysReachTheActiveDialogNotTheHero() {
        menuItem(w->MainForm, "Pomoc2")->trigger();
        // The key below goes wherever the focus is, so the dialog must be active first; otherwise
        // the main window could still receive it.
        QTRY_COMPARE(QApplication::activeWindow(), &w->OKBottomDlg());
        const int x = w->Session.game().state().heroX;
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Left); // to the focus widget
        QCOMPARE(w->Session.game().state().heroX, x);
    }

    void theClockRunsOnWhileADialogIsOpen() {
        menuItem(w->MainForm, "Oprogramie1")->trigger();
        QVERIFY(w->Session.clock().isActive());
    }

    void f1OpensTheDescriptionAndEscapeHidesEachDialog() {
        QTest::keyClick(&w->MainForm, Qt::Key_F1);
        QVERIFY(w->OKBottomDlg().isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &w->OKBottomDlg());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w->OKBottomDlg().isHidden());

        menuItem(w->MainForm, "Oprogramie1")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&w->AboutBox()));
        // Opened over the about box, so that two dialogs are up and Escape has to pick the active
        // one.
        w->Reklama().present();
        QTRY_COMPARE(QApplication::activeWindow(), &w->Reklama());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w->Reklama().isHidden());
        QVERIFY(w->AboutBox().isVisible()); // as its close button, it hides only itself
        w->AboutBox().present();
        QTRY_COMPARE(QApplication::activeWindow(), &w->AboutBox());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w->AboutBox().isHidden());
        // The hero is still at his starting place, so none of the keys above moved him.
        QCOMPARE(w->Session.game().state().heroX, 74);
    }

    void comingBackToTheMainWindowActivatesItAgain() {
        menuItem(w->MainForm, "Pomoc2")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&w->OKBottomDlg()));
        QTRY_COMPARE(QApplication::activeWindow(), &w->OKBottomDlg());
        // A value other than 1, so that the activation's effect can be seen: it sets the frame
        // back to 1.
        w->Session.game().state().WalkFrame = 5;
        w->MainForm.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w->MainForm);
        QCOMPARE(w->Session.game().state().WalkFrame, 1);
    }
};

QTEST_MAIN(GameWindowsTest)
#include "GameWindowsTest.moc"
