/*
 * Shows a fixed table of keys and their effects as two columns of labels over an OK button. Each
 * entry is held as source text and translated only when it is used, by the constructor for the
 * labels and by lines() for plain text. Both walk the same table in the same order, so a row added
 * there appears in both, and the dialog's height grows with it.
 */
#include "KeysDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace mrkuz::ui {

namespace {

// Both members hold untranslated source text. QT_TRANSLATE_NOOP only marks a string for the
// translation tools and leaves it as it stands.
struct KeyLine {
    const char* keys;
    const char* does;
};
// clang-format off
constexpr KeyLine kKeyLines[] = {
    {QT_TRANSLATE_NOOP("Keys", "Strzałka w lewo, w prawo"), QT_TRANSLATE_NOOP("Keys", "idzie w lewo, w prawo")},
    {QT_TRANSLATE_NOOP("Keys", "Strzałka w górę, w dół"), QT_TRANSLATE_NOOP("Keys", "schodami lub windą w górę, w dół")},
    {QT_TRANSLATE_NOOP("Keys", "Spacja"), QT_TRANSLATE_NOOP("Keys", "Użyj: korzysta z tego, przy czym stoi")},
    {QT_TRANSLATE_NOOP("Keys", "C"), QT_TRANSLATE_NOOP("Keys", "czytnik ekranu: co dalej i jak tam dojść")},
    {QT_TRANSLATE_NOOP("Keys", "T"), QT_TRANSLATE_NOOP("Keys", "czytnik ekranu: ile zostało czasu")},
    {QT_TRANSLATE_NOOP("Keys", "E"), QT_TRANSLATE_NOOP("Keys", "czytnik ekranu: co niesie")},
    {QT_TRANSLATE_NOOP("Keys", "G"), QT_TRANSLATE_NOOP("Keys", "czytnik ekranu: gdzie jest")},
    {QT_TRANSLATE_NOOP("Keys", "P, Pause"), QT_TRANSLATE_NOOP("Keys", "pauza i gra dalej")},
    {QT_TRANSLATE_NOOP("Keys", "M"), QT_TRANSLATE_NOOP("Keys", "dźwięk wyłączony, włączony")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl++, Ctrl+-, Ctrl+0"), QT_TRANSLATE_NOOP("Keys", "większy, mniejszy widok, 100 %")},
    {QT_TRANSLATE_NOOP("Keys", "F11"), QT_TRANSLATE_NOOP("Keys", "pełny ekran i z powrotem")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+N, F2"), QT_TRANSLATE_NOOP("Keys", "Start: gra od nowa")},
    {QT_TRANSLATE_NOOP("Keys", "Tab, Enter"), QT_TRANSLATE_NOOP("Keys", "przycisk START i jego naciśnięcie")},
    {QT_TRANSLATE_NOOP("Keys", "Menu, Shift+F10"), QT_TRANSLATE_NOOP("Keys", "menu podręczne przy bohaterze")},
    {QT_TRANSLATE_NOOP("Keys", "F1"), QT_TRANSLATE_NOOP("Keys", "opis gry")},
    {QT_TRANSLATE_NOOP("Keys", "Escape"), QT_TRANSLATE_NOOP("Keys", "zamyka opis, klawisze, O programie, Reklamę")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+Q"), QT_TRANSLATE_NOOP("Keys", "Zakończ")},
};
// clang-format on

QString words(const char* text) {
    // The context must stay "Keys", the one the table's entries are marked with, or the lookup
    // misses and the source text comes back unchanged.
    return QCoreApplication::translate("Keys", text);
}

// Layout pixels at scale 1. The keys' column has 164 - 14 = 150 pixels before the second column
// begins, and a longer key text would run into it.
constexpr int kTop = 12;
constexpr int kLineHeight = 20;
constexpr int kKeyColumn = 14;
constexpr int kWhatColumn = 164;
constexpr int kWidth = 460;

} // namespace

QStringList TKeysDlg::lines() {
    QStringList all;
    for (const KeyLine& line : kKeyLines)
        all << words(line.keys) + QStringLiteral(": ") + words(line.does);
    return all;
}

// The height follows the table: 17 rows give 12 + 20 * 17 + 48 = 400 pixels.
TKeysDlg::TKeysDlg(QWidget* parent)
    : TFixedDialog(QCoreApplication::translate("Keys", "Klawisze"),
                   QSize(kWidth, kTop + kLineHeight * int(std::size(kKeyLines)) + 48),
                   TitleBar::CloseButtonOnly, parent) {
    int y = kTop;
    for (const KeyLine& line : kKeyLines) {
        auto* keys = new QLabel(words(line.keys), this);
        keys->move(kKeyColumn, y);
        keys->adjustSize();
        auto* does = new QLabel(words(line.does), this);
        does->move(kWhatColumn, y);
        does->adjustSize();
        y += kLineHeight;
    }
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    // After the loop y is just below the last row, here 12 + 340 = 352, so the button covers 364
    // to 389 of the 400 pixels. The 48 added to the height must hold this gap and the button.
    OKBtn->setGeometry((kWidth - 120) / 2, y + 12, 120, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QWidget::hide);
    setObjectName(QStringLiteral("KeysDlg"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
}

} // namespace mrkuz::ui
