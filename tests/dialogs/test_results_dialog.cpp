// "Wyniki" at the size the game is shown at: as large as the game, its texts
// too, the same pixels again back at 100 %, and read whole by a screen reader.
#include "ResultsDialog.h"
#include "ScreenPixels.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace mrkuz;
using namespace mrkuz::ui;
using mrkuz::test::differingArea;
using mrkuz::test::pixelsOnScreen;

namespace {
// Two tables that between them reach both forms of the reading: the 300 s one has wins and a best
// time, the 600 s one has neither, so its best time and last wins both read "brak".
Results someResults() {
    const QDateTime day(QDate(2026, 3, 14), QTime(9, 30));
    ResultsTable five;
    five.best = Win{87, day};
    // The win of the later day stands first, and the reading is expected to keep that order: 60 s
    // on 2026-03-15, then 87 s on 2026-03-14.
    five.lastWins = {Win{60, day.addDays(1)}, Win{87, day}};
    // The four counts all differ, so a reading that swapped two of them would not match the
    // expected text.
    five.won = 2;
    five.bomb = 3;
    five.late = 4;
    five.unfinished = 5;
    ResultsTable longer;
    longer.late = 1;
    return {{resultsTableKey(300), five}, {resultsTableKey(600), longer}};
}
} // namespace

class ResultsDialogScale : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> mainWindow;
    // Declared after mainWindow, which its constructor is given, so that it is also destroyed
    // before it if cleanup() has not run.
    std::unique_ptr<TResultsDialog> dialog;

    // Waits and then handles pending events, so that a resize or repaint just asked for has time
    // to reach the screen before its pixels are read.
    static QImage shown(QWidget& window) {
        QTest::qWait(50);
        QApplication::processEvents();
        return pixelsOnScreen(window);
    }

private slots:
    void init() {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setGeometry(100, 100, 751, 578);
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        dialog = std::make_unique<TResultsDialog>(mainWindow.get());
        // Each test starts from these results with 300 s as the limit played now; the pixel test
        // sets the same ones again later and depends on their being equal.
        dialog->showResults(someResults(), resultsTableKey(300));
    }
    void cleanup() {
        dialog.reset();
        mainWindow.reset();
    }

    void theTableOfTheTimeLimitPlayedNowComesFirstAndIsReadWhole() {
        const QString readOut = dialog->readOut();
        QCOMPARE(readOut,
                 QStringLiteral("Czas gry: 300 s. Najlepszy czas: 87 s w zapasie, 2026-03-14 "
                                "09:30. Wygrane: 2. Bomba: 3. Spóźnienia: 4. Nieukończone: 5. "
                                "Ostatnie wygrane: 60 s w zapasie, 2026-03-15 09:30; 87 s w "
                                "zapasie, 2026-03-14 09:30. Czas gry: 600 s. Najlepszy czas: "
                                "brak. Wygrane: 0. Bomba: 0. Spóźnienia: 1. Nieukończone: 0. "
                                "Ostatnie wygrane: brak"));
        QCOMPARE(dialog->accessibleDescription(), readOut);
        // The same results with the other key: only the order of the tables should change.
        dialog->showResults(someResults(), resultsTableKey(600));
        QVERIFY(dialog->readOut().startsWith(QStringLiteral("Czas gry: 600 s. ")));
        // With no results at all there is nothing to clear, so the button must be disabled too.
        dialog->showResults({}, resultsTableKey(300));
        QCOMPARE(dialog->accessibleDescription(), QStringLiteral("Brak wyników"));
        QVERIFY(!dialog->clearButton()->isEnabled());
    }

    void atEachSizeTheDialogIsAsLargeAsTheGame_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("200 %") << 2.0;
    }
    void atEachSizeTheDialogIsAsLargeAsTheGame() {
        QFETCH(qreal, scale);
        // Size, fonts and places are noted before a scale source is set, as the 100 % values that
        // the later ones are multiples of.
        const QSize laidOut = dialog->size();
        QList<int> fontSizes;
        QList<QRect> places;
        for (const QWidget* control : dialog->findChildren<QWidget*>()) {
            fontSizes << control->font().pixelSize();
            places << control->geometry();
        }
        const QString readOut = dialog->readOut();
        // Set before present(), since the dialog is expected to have taken its scale from this
        // source once it is shown.
        dialog->setScaleSource([scale] { return scale; });
        dialog->present();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->viewScale(), scale);
        QCOMPARE(dialog->size(), laidOut * scale);
        QCOMPARE(shown(*dialog).size(), laidOut * scale);
        const QList<QWidget*> controls = dialog->findChildren<QWidget*>();
        // Controls are paired by index, which holds only while showing the dialog neither adds,
        // removes nor reorders its child widgets.
        for (int i = 0; i < controls.size(); ++i) {
            // The product is cut to a whole number, which is exact for the scales 1.0 and 2.0; a
            // fractional scale in the data could need rounding here.
            QCOMPARE(controls[i]->font().pixelSize(), int(fontSizes[i] * scale));
            QCOMPARE(controls[i]->pos(), places[i].topLeft() * scale);
        }
        // Every text is wholly inside the dialog.
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            QVERIFY2(dialog->rect().contains(label->geometry()), qPrintable(label->text()));
        QCOMPARE(dialog->readOut(), readOut);
        QCOMPARE(dialog->accessibleDescription(), readOut);
    }

    void backAtFullSizeItShowsTheVeryPixelsItShowedBefore() {
        dialog->present();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QImage before = shown(*dialog);
        dialog->setViewScale(2.0);
        QCOMPARE(shown(*dialog).size(), before.size() * 2);
        // New results while shown larger are laid out at that size.
        dialog->showResults(someResults(), resultsTableKey(300));
        // Setting results must not put the scale back to 1.0.
        QCOMPARE(dialog->viewScale(), 2.0);
        QCOMPARE(shown(*dialog).size(), before.size() * 2);
        dialog->setViewScale(1.0);
        QCOMPARE(differingArea(before, shown(*dialog)), std::nullopt);
    }
};

QTEST_MAIN(ResultsDialogScale)
#include "test_results_dialog.moc"
