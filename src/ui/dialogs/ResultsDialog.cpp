/*
 * Shows the results of past games, one table for each time limit, and offers to clear them.
 * showResults() stores what to show and has layOutAgain() call showTexts(), which throws the old
 * labels away, builds new ones at 100 % and sizes the dialog round them. The texts on screen and
 * those for a screen reader come from the same rowsOf(), so they agree. Clearing is only announced
 * through clearConfirmed(); the tables here change when showResults() is called again.
 */
#include "ResultsDialog.h"

#include "Fonts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace mrkuz::ui {

namespace {
constexpr int kMargin = 12;
constexpr int kColumnGap = 16;
constexpr int kRowGap = 4;
constexpr int kTableGap = 14;
constexpr QSize kButton{120, 25};
constexpr int kSmallestWidth = 300;

QString dateOf(const Win& win) {
    return win.when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}
} // namespace

TResultsDialog::TResultsDialog(QWidget* parent)
    : TFixedDialog(QString(), QSize(kSmallestWidth, 100), TitleBar::CloseButtonOnly, parent) {
    setObjectName(QStringLiteral("Wyniki"));
    clear_ = new QPushButton(this);
    clear_->setObjectName(QStringLiteral("WyczyscWyniki"));
    connect(clear_, &QPushButton::clicked, this, &TResultsDialog::askToClear);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    // close() ends in TFixedDialog::closeEvent(), which only hides the dialog.
    connect(ok_, &QPushButton::clicked, this, &TResultsDialog::close);
    // Tab would otherwise follow the order of creation and reach the clearing button first.
    setTabOrder(ok_, clear_);
    // Comes last because it places and labels both buttons; it also replaces the provisional
    // height of 100.
    showTexts();
}

void TResultsDialog::showResults(const Results& results, const QString& current) {
    results_ = results;
    current_ = current;
    // Calling showTexts() alone would put unscaled labels into a scaled dialog and leave the
    // recorded layout without them.
    layOutAgain();
}

QString TResultsDialog::tableTitle(const QString& key) const {
    if (key == resultsTableKey(std::nullopt))
        return tr("Czas gry: bez limitu");
    return tr("Czas gry: %1 s").arg(key);
}

QList<std::pair<QString, QString>> TResultsDialog::rowsOf(const ResultsTable& table) const {
    const auto win = [this](const Win& w) {
        return tr("%1 s w zapasie, %2").arg(w.secondsLeft).arg(dateOf(w));
    };
    QStringList wins;
    for (const Win& w : table.lastWins)
        wins << win(w);
    const QString none = tr("brak");
    return {
        {tr("Najlepszy czas"), table.best ? win(*table.best) : none},
        {tr("Wygrane"), QString::number(table.won)},
        {tr("Bomba"), QString::number(table.bomb)},
        {tr("Spóźnienia"), QString::number(table.late)},
        {tr("Nieukończone"), QString::number(table.unfinished)},
        {tr("Ostatnie wygrane"), wins.isEmpty() ? none : wins.join(u'\n')},
    };
}

void TResultsDialog::showTexts() {
    setWindowTitle(tr("Wyniki"));
    clear_->setText(tr("Wyczyść wyniki"));
    clear_->setEnabled(!results_.empty());
    // The old labels are deleted at once, so no pointer to one may be kept from one call to the
    // next.
    qDeleteAll(shown_);
    shown_.clear();

    // Laid out at 100 %: each table's title, then its captions in one column
    // and their values in the next.
    const auto label = [this](const QString& text, QPoint at) {
        auto* l = new QLabel(text, this);
        l->setTextFormat(Qt::PlainText);
        l->move(at);
        l->adjustSize();
        // A child added to a window that is already visible stays hidden until it is shown.
        l->show();
        shown_ << l;
        return l;
    };
    int y = kMargin;
    // The right edge of the contents, one past the last pixel; starting at 288 it makes the dialog
    // at least 300 wide.
    int right = kSmallestWidth - kMargin;
    if (results_.empty()) {
        const QLabel* none = label(tr("Brak wyników"), {kMargin, y});
        y += none->height() + kTableGap;
    }
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    for (const QString& key : tablesInOrder(results_, current_)) {
        QLabel* title = label(tableTitle(key), {kMargin, y});
        title->setFont(bold);
        // label() measured the title in the normal font, so it is measured again in bold before
        // its height is used.
        title->adjustSize();
        y += title->height() + kRowGap * 2;
        const auto rows = rowsOf(results_.at(key));
        // The widest caption of this table sets its value column: 90 pixels put the values at 12 +
        // 90 + 16 = 118.
        int captions = 0;
        for (const auto& row : rows)
            captions = std::max(captions, fontMetrics().horizontalAdvance(row.first));
        for (const auto& [caption, value] : rows) {
            label(caption, {kMargin, y});
            const QLabel* v = label(value, {kMargin + captions + kColumnGap, y});
            right = std::max(right, v->geometry().right() + 1);
            // The value's height counts, as the last wins can fill several lines beside a one-line
            // caption.
            y += v->height() + kRowGap;
        }
        // The last row has already added its gap of 4, so 10 more make the 14 between tables.
        y += kTableGap - kRowGap;
    }
    const int width = right + kMargin;
    // Placed from the right edge: at a width of 300, OK starts at 168 and the clearing button at
    // 40.
    ok_->setGeometry(QRect(QPoint(width - kMargin - kButton.width(), y), kButton));
    clear_->setGeometry(QRect(QPoint(ok_->x() - 8 - kButton.width(), y), kButton));
    setFixedSize(width, y + kButton.height() + kMargin);
    // Read in the language chosen now.
    if (const QString description = readOut(); accessibleDescription() != description)
        setAccessibleDescription(description);
}

QString TResultsDialog::readOut() const {
    QStringList said;
    if (results_.empty())
        said << tr("Brak wyników");
    for (const QString& key : tablesInOrder(results_, current_)) {
        said << tableTitle(key);
        for (const auto& [caption, value] : rowsOf(results_.at(key))) {
            QString shown = value;
            // Several wins are separated by line breaks on screen and by semicolons here; the
            // replacement works on a copy, as the row is const.
            said << caption + QStringLiteral(": ") + shown.replace(u'\n', QStringLiteral("; "));
        }
    }
    return said.join(QStringLiteral(". "));
}

void TResultsDialog::askToClear() {
    if (asking_)
        return;
    auto* box = new QMessageBox(QMessageBox::Question, tr("Wyniki"),
                                tr("Wyczyścić wszystkie wyniki?"), QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("WyczyscicWyniki"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* yes = box->addButton(tr("Wyczyść"), QMessageBox::AcceptRole);
    QPushButton* no = box->addButton(tr("Anuluj"), QMessageBox::RejectRole);
    // Enter and Escape both lead to the harmless answer, so clearing takes a deliberate choice.
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    connect(box, &QMessageBox::buttonClicked, this, [this, yes](QAbstractButton* clicked) {
        if (clicked == yes)
            emit clearConfirmed();
    });
    asking_ = box;
    // open() returns at once and the answer arrives through the connection above, which is why the
    // box lives on the heap. Being a window of its own, it is passed over when the dialog records
    // its layout.
    box->open();
}

} // namespace mrkuz::ui
