#include "OKBottomDlg.h"

#include "Fonts.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>
#include <initializer_list>
#include <utility>

namespace mrkuz::ui {

namespace {

// The description, line by line.
const QStringList& descriptionLines() {
    static const QStringList lines = {
        QStringLiteral("Opis gry"),
        QString(),
        QStringLiteral(" Mr Kuz nie może się spóźnić do pracy.  Przed wyjściem z domu musi zjeść "),
        QStringLiteral(
            "śniadanie, skorzystać z łazienki, spakować potrzebne przedmioty do teczki."),
        QStringLiteral("\tJeśli nie zdąży to linijka pokazująca upływ czasu się skończy i "),
        QStringLiteral("trzeba zaczynać od nowa. "),
        QString(),
        QStringLiteral("Opis klawiszy i menu"),
        QString(),
        QStringLiteral("\tDo poruszania  Mr  Kuza używa się klawiszy strzałek kursora."),
        QStringLiteral("Strzałka w lewo  - Idzie w lewo"),
        QStringLiteral("Strzałka w prawo – Idzie w prawo"),
        QStringLiteral("Strzałka w górę – schodami lub windą w górę"),
        QStringLiteral("Strzałka w dół – schodami lub windą w dół"),
        QStringLiteral("Klawisz Space – Użyj lub skorzystaj z przedmiotu"),
        QString(),
        QStringLiteral("Menu podręczne (kliknij prawym przyciskiem myszy)"),
        QStringLiteral("Start – Zaczyna grę od nowa"),
        QStringLiteral("Użyj – Skorzystanie z przedmiotów"),
        QStringLiteral("Zakończ – Kończy grę"),
        QString(),
        QStringLiteral("Menu główne"),
        QStringLiteral("Gra – (jak w menu podręcznym)"),
        QStringLiteral("Pomoc – Opis gry, Metryka gry, Reklama autora"),
    };
    return lines;
}

} // namespace

TOKBottomDlg::TOKBottomDlg(QWidget* parent)
    : TFixedDialog(QStringLiteral("Opis Gry"), QSize(505, 462), TitleBar::CloseButtonOnly, parent) {
    Bevel1 = new TBevel(TBevel::Shape::Frame, QRect(6, 5, 491, 423), this);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(171, 435, 173, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TOKBottomDlg::OKBtnClick);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(15, 18, 474, 398);
    Memo1->setFont(sansFont(13));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    Memo1->document()->setDocumentMargin(2);
    // Tab stops every eight average characters, as in a plain edit box.
    Memo1->setTabStopDistance(8 * QFontMetrics(Memo1->font()).averageCharWidth());
    // The text is shown disabled; the platform's greyed-out text would be hard
    // to read, so it gets a dark grey on the dialog's face colour.
    QPalette memoPalette = Memo1->palette();
    for (const auto group : {QPalette::Disabled, QPalette::Active, QPalette::Inactive}) {
        memoPalette.setColor(group, QPalette::Base, palette().color(QPalette::Button));
        memoPalette.setColor(group, QPalette::Text, QColor(0x3c, 0x3c, 0x3c));
    }
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(descriptionLines().join(QLatin1Char('\n')));
    Memo1->setEnabled(false);

    setTabOrder(OKBtn, Memo1);

    // The dialog and its controls answer to their names (findChild, style sheets).
    setObjectName(QStringLiteral("OKBottomDlg"));
    for (auto [object, controlName] : std::initializer_list<std::pair<QObject*, const char*>>{
             {Bevel1, "Bevel1"},
             {OKBtn, "OKBtn"},
             {Memo1, "Memo1"},
         })
        object->setObjectName(QLatin1String(controlName));
}

QString TOKBottomDlg::readOut() const {
    return Memo1->toPlainText();
}

void TOKBottomDlg::OKBtnClick() {
    hide();
}

} // namespace mrkuz::ui
