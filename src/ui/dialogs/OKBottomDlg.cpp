/*
 * Shows a long fixed text in a disabled, frameless edit box inside a bevel, with an OK button that
 * hides the dialog. The constructor builds the controls once, and showTexts() then fills in the
 * title and the text, and can do so again after a change of language. Margin and tab stops are
 * pixel lengths that depend on the scale and the font, so layOutText() sets them at construction
 * and again from rescaled().
 */
#include "OKBottomDlg.h"

#include "Fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>
#include <initializer_list>
#include <utility>

namespace mrkuz::ui {

namespace {

// The description, line by line (the empty lines are not translated).
constexpr const char* kDescription[] = {
    QT_TRANSLATE_NOOP("Description", "Opis gry"),
    "",
    QT_TRANSLATE_NOOP("Description",
                      " Mr Kuz nie może się spóźnić do pracy.  Przed wyjściem z domu musi zjeść "),
    QT_TRANSLATE_NOOP("Description",
                      "śniadanie, skorzystać z łazienki, spakować potrzebne przedmioty do teczki."),
    QT_TRANSLATE_NOOP("Description",
                      "\tJeśli nie zdąży to linijka pokazująca upływ czasu się skończy i "),
    QT_TRANSLATE_NOOP("Description", "trzeba zaczynać od nowa. "),
    "",
    QT_TRANSLATE_NOOP("Description", "Opis klawiszy i menu"),
    "",
    QT_TRANSLATE_NOOP("Description",
                      "\tDo poruszania  Mr  Kuza używa się klawiszy strzałek kursora."),
    QT_TRANSLATE_NOOP("Description", "Strzałka w lewo  - Idzie w lewo"),
    QT_TRANSLATE_NOOP("Description", "Strzałka w prawo – Idzie w prawo"),
    QT_TRANSLATE_NOOP("Description", "Strzałka w górę – schodami lub windą w górę"),
    QT_TRANSLATE_NOOP("Description", "Strzałka w dół – schodami lub windą w dół"),
    QT_TRANSLATE_NOOP("Description", "Klawisz Space – Użyj lub skorzystaj z przedmiotu"),
    "",
    QT_TRANSLATE_NOOP("Description", "Menu podręczne (kliknij prawym przyciskiem myszy)"),
    QT_TRANSLATE_NOOP("Description", "Start – Zaczyna grę od nowa"),
    QT_TRANSLATE_NOOP("Description", "Użyj – Skorzystanie z przedmiotów"),
    QT_TRANSLATE_NOOP("Description", "Zakończ – Kończy grę"),
    "",
    QT_TRANSLATE_NOOP("Description", "Menu główne"),
    QT_TRANSLATE_NOOP("Description", "Gra – (jak w menu podręcznym)"),
    QT_TRANSLATE_NOOP("Description", "Pomoc – Opis gry, Metryka gry, Reklama autora"),
};

// The description in the language chosen now.
QString descriptionText() {
    // Testing the first character keeps empty entries away from the translator; they become empty
    // strings, and the join still gives each a line of its own.
    QStringList lines;
    for (const char* line : kDescription)
        lines << (*line ? QCoreApplication::translate("Description", line) : QString());
    return lines.join(QLatin1Char('\n'));
}

// Between the text box's edges and its text.
constexpr int kTextMargin = 2;

} // namespace

TOKBottomDlg::TOKBottomDlg(QWidget* parent)
    : TFixedDialog(QString(), QSize(505, 462), TitleBar::CloseButtonOnly, parent) {
    // Created before the other controls, so it lies beneath them. The text box, 15 to 489 across
    // and 18 to 416 down, fits inside its outline.
    Bevel1 = new TBevel(TBevel::Shape::Frame, QRect(6, 5, 491, 423), this);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(171, 435, 173, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TOKBottomDlg::OKBtnClick);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(15, 18, 474, 398);
    // The font has to be set before layOutText() runs, because the tab stops are measured from it.
    Memo1->setFont(sansFont(13));
    Memo1->setFrameShape(QFrame::NoFrame);
    // With both scroll bars off, the text has to fit the box in each language, as the player gets
    // no bar to reach what runs over.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    layOutText();
    // The text is shown disabled; the platform's greyed-out text would be hard
    // to read, so it gets a dark grey on the dialog's face colour.
    QPalette memoPalette = Memo1->palette();
    // The disabled group is the one seen while the box is disabled; the other two get the same
    // colours, so the look does not hang on the box's state. The base colour comes from the
    // dialog's own palette.
    for (const auto group : {QPalette::Disabled, QPalette::Active, QPalette::Inactive}) {
        memoPalette.setColor(group, QPalette::Base, palette().color(QPalette::Button));
        memoPalette.setColor(group, QPalette::Text, QColor(0x3c, 0x3c, 0x3c));
    }
    Memo1->setPalette(memoPalette);
    // Disabled, the box takes no typing, selection or keyboard focus.
    Memo1->setEnabled(false);

    setTabOrder(OKBtn, Memo1);

    // The dialog and its controls answer to their names (findChild, style sheets).
    setObjectName(QStringLiteral("OKBottomDlg"));
    // The element type is spelled out because the controls have different classes, and a braced
    // list of them would not deduce to one pair type.
    for (auto [object, controlName] : std::initializer_list<std::pair<QObject*, const char*>>{
             {Bevel1, "Bevel1"},
             {OKBtn, "OKBtn"},
             {Memo1, "Memo1"},
         })
        object->setObjectName(QLatin1String(controlName));
    // Called here because the base constructor cannot reach this class's override, and only once
    // Memo1 exists, since showTexts() writes to it.
    showTexts();
}

void TOKBottomDlg::showTexts() {
    setWindowTitle(tr("Opis Gry"));
    Memo1->setPlainText(descriptionText());
}

void TOKBottomDlg::layOutText() {
    // The margin is rounded to whole pixels: 2 becomes 3 at scale 1.5 but stays 2 at 1.2. The tab
    // distance needs no scaling of its own, as it follows the box's current font: an average width
    // of 6 gives 48.
    Memo1->document()->setDocumentMargin(scaled(kTextMargin));
    // Tab stops every eight average characters, as in a plain edit box.
    Memo1->setTabStopDistance(8 * QFontMetrics(Memo1->font()).averageCharWidth());
}

void TOKBottomDlg::rescaled() {
    layOutText();
}

QString TOKBottomDlg::readOut() const {
    // Taken from the box itself, so it matches the language shown. The default gathers label
    // texts, and the description here is not in a label.
    return Memo1->toPlainText();
}

void TOKBottomDlg::OKBtnClick() {
    hide();
}

} // namespace mrkuz::ui
