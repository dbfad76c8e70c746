// The game description dialog "Opis Gry": its text, its text box and its OK.
#include "OKBottomDlg.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

using namespace mrkuz::ui;

namespace {

// Checks the game description dialog against its exact text and makes sure that all of it can be
// read without scrolling. The text is read back from the disabled text box and compared line by
// line, and its wrapped height is measured once the dialog is on screen. The remaining tests send
// clicks and keys to the dialog: OK, Enter, Return and Space hide it, and the arrow keys leave it
// open. Each test and each data row gets a new dialog.
const QString EnDash = QString(QChar(0x2013));

} // namespace

class Description : public QObject {
    Q_OBJECT

    std::unique_ptr<TOKBottomDlg> dlg;

    // Splits at the text's own line ends; a line wrapped on screen is still one entry. Empty lines
    // are kept and counted, so a line end after the last line would make 25 entries instead of 24.
    QStringList memoLines() const { return dlg->Memo1->toPlainText().split(QLatin1Char('\n')); }

    // Waits for activation because the focus widget, to which the tests send their keys, is
    // settled only when the window is active.
    void presentAndWait() {
        dlg->present();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }

private slots:
    void init() { dlg = std::make_unique<TOKBottomDlg>(); }
    void cleanup() { dlg.reset(); }

    void theTextHasTwentyFourLines() { QCOMPARE(memoLines().size(), 24); }

    void eachLineOfTheTextIsExact_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // Every blank counts, including those at the ends of lines, the doubled ones and the
        // leading tabs. The line for the left arrow has two blanks and a plain hyphen where its
        // neighbours have one blank and an en dash, so it must not be evened out.
        const QStringList expected = {
            "Opis gry",
            "",
            " Mr Kuz nie może się spóźnić do pracy.  Przed wyjściem z domu musi zjeść ",
            "śniadanie, skorzystać z łazienki, spakować potrzebne przedmioty do teczki.",
            "\tJeśli nie zdąży to linijka pokazująca upływ czasu się skończy i ",
            "trzeba zaczynać od nowa. ",
            "",
            "Opis klawiszy i menu",
            "",
            "\tDo poruszania  Mr  Kuza używa się klawiszy strzałek kursora.",
            "Strzałka w lewo  - Idzie w lewo",
            "Strzałka w prawo " + EnDash + " Idzie w prawo",
            "Strzałka w górę " + EnDash + " schodami lub windą w górę",
            "Strzałka w dół " + EnDash + " schodami lub windą w dół",
            "Klawisz Space " + EnDash + " Użyj lub skorzystaj z przedmiotu",
            "",
            "Menu podręczne (kliknij prawym przyciskiem myszy)",
            "Start " + EnDash + " Zaczyna grę od nowa",
            "Użyj " + EnDash + " Skorzystanie z przedmiotów",
            "Zakończ " + EnDash + " Kończy grę",
            "",
            "Menu główne",
            "Gra " + EnDash + " (jak w menu podręcznym)",
            "Pomoc " + EnDash + " Opis gry, Metryka gry, Reklama autora",
        };
        for (int i = 0; i < expected.size(); ++i)
            QTest::addRow("line %d", i + 1) << i << expected[i];
    }
    void eachLineOfTheTextIsExact() {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QStringList lines = memoLines();
        // If the text came out too short, this fails the row before the list is read past its end.
        QVERIFY(line < lines.size());
        QCOMPARE(lines[line], text);
    }

    void theTextBoxIsDisabledUnscrolledAndWrapsAtBlanks() {
        QPlainTextEdit* memo = dlg->Memo1;
        QCOMPARE(memo->geometry(), QRect(15, 18, 474, 398));
        QVERIFY(!memo->isEnabled());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // These two settings work together: the first wraps at the width of the box, the second
        // breaks only between words. With both scroll bars off, text that didn't wrap would be out
        // of reach.
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
        QCOMPARE(memo->font().pixelSize(), 13);

        // Focus exists only in an active window, so the dialog has to be up before these checks
        // mean anything.
        presentAndWait();
        QVERIFY(!memo->hasFocus());
        QCOMPARE(QApplication::focusWidget(), dlg->OKBtn);
        QTest::keyClick(dlg->OKBtn, Qt::Key_Tab); // Tab has nowhere else to go
        QVERIFY(!memo->hasFocus());
        QVERIFY(!memo->textCursor().hasSelection());
    }

    void theDisabledTextIsDarkOnTheFaceColour() {
        const QPalette palette = dlg->Memo1->palette();
        // The box is disabled, so the colours of the Disabled group are the ones painted; those of
        // the active group would prove nothing.
        const QColor text = palette.color(QPalette::Disabled, QPalette::Text);
        const QColor base = palette.color(QPalette::Disabled, QPalette::Base);
        QCOMPARE(base, dlg->palette().color(QPalette::Button));
        // Lightness runs from 0 to 255, and the order of the subtraction matters: a base of 240
        // with text of 100 gives 140 and passes, while light text on a dark base gives a negative
        // number and fails.
        QVERIFY2(base.lightness() - text.lightness() > 120,
                 qPrintable(QString("text %1 on %2").arg(text.name(), base.name())));
    }

    void theTextFitsTheBoxWithoutScrolling() {
        // Shown first so that the box has its final width; the wrapping, and with it the height of
        // each block, depends on that.
        presentAndWait();
        QPlainTextEdit* memo = dlg->Memo1;
        // All 24 lines, wrapped where they must be, lie within the box.
        QTextDocument* doc = memo->document();
        // Starts with the margin above and below the text and adds the height of each block,
        // wrapped lines included. The sum is made by hand because a plain text layout gives its
        // document height in lines, not in pixels.
        qreal height = 2 * doc->documentMargin();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            height += doc->documentLayout()->blockBoundingRect(block).height();
        QVERIFY2(height <= memo->viewport()->height(),
                 qPrintable(QString("text %1 high in a box %2 high")
                                .arg(height)
                                .arg(memo->viewport()->height())));
        // The bars are hidden but still keep their values: 0 here means that the first line is at
        // the top, and a maximum of 0 below means that no line is wider than the box.
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    }

    void theOkButtonIsTheDefaultAndFirstInTheTabOrder() {
        QCOMPARE(dlg->OKBtn->geometry(), QRect(171, 435, 173, 25));
        QCOMPARE(dlg->OKBtn->text(), QString("OK"));
        QVERIFY(dlg->OKBtn->isDefault());
        QCOMPARE(dlg->Bevel1->geometry(), QRect(6, 5, 491, 423));
        QCOMPARE(dlg->Bevel1->shape(), TBevel::Shape::Frame);
    }

    void okEnterAndSpaceHideTheDialog_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on OK") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Return") << "return";
        QTest::newRow("Space on OK") << "space";
    }
    void okEnterAndSpaceHideTheDialog() {
        QFETCH(QString, how);
        presentAndWait();
        // Taken after the dialog is active. The keys go to the focused widget, as a player's
        // would, so the row for Space depends on OK having the focus.
        QWidget* focus = QApplication::focusWidget();
        if (how == "click")
            QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(focus, Qt::Key_Enter);
        else if (how == "return")
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::keyClick(focus, Qt::Key_Space);
        QVERIFY(dlg->isHidden());
    }

    // The arrow keys move the figure in the game, so a player may well press them here; they must
    // neither close the dialog nor change its text.
    void keysThatArentOkKeysLeaveTheDialogOpen_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Up") << int(Qt::Key_Up);
        QTest::newRow("Right") << int(Qt::Key_Right);
        QTest::newRow("Down") << int(Qt::Key_Down);
    }
    void keysThatArentOkKeysLeaveTheDialogOpen() {
        QFETCH(int, key);
        presentAndWait();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(dlg->isVisible());
        QCOMPARE(memoLines().size(), 24);
    }
};

QTEST_MAIN(Description)
#include "test_description.moc"
