/*
 * Shows the window's keys in a read-only table sized to fit its texts. The constructor builds the
 * widgets once and leaves each text to showTexts(), which runs again whenever the language
 * changes, so wording and size stay in step.
 */
#include "KeysDialog.h"

#include "Fonts.h"
#include "WindowKeys.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>

namespace mrkuz::ui {

// Translated afresh at each call, under the context "WindowKeys" rather than the dialog's own.
QList<QPair<QString, QString>> KeysDialog::rows() {
    QList<QPair<QString, QString>> shown;
    for (const WindowKey& key : kWindowKeys)
        shown.append({QCoreApplication::translate("WindowKeys", key.keys),
                      QCoreApplication::translate("WindowKeys", key.what)});
    return shown;
}

KeysDialog::KeysDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Klawisze"));
    setFont(windowFont());

    // One row for each entry of kWindowKeys, the same list rows() walks, so showTexts() can fill
    // the rows by index without resizing the table.
    table_ = new QTableWidget(int(std::size(kWindowKeys)), 2, this);
    table_->setObjectName(QStringLiteral("KeyTable"));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size hint and cannot be resized by hand, so the minimum
    // size showTexts() gives the table decides how large it is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Comes last because it needs table_ to exist and measures texts in the font set above.
    showTexts();
}

void KeysDialog::showTexts() {
    setWindowTitle(caption());
    table_->setAccessibleName(caption());
    table_->setHorizontalHeaderLabels({tr("Klawisz"), tr("Działanie")});
    const auto shown = rows();
    // A screen reader reads the whole list when the dialog opens.
    QStringList readOut;
    for (const auto& [keys, what] : shown)
        readOut << keys + QStringLiteral(": ") + what;
    setAccessibleDescription(readOut.join(QStringLiteral(". ")));
    for (int row = 0; row < shown.size(); ++row) {
        // The table owns its items and deletes the one it replaces, so filling it again after a
        // language change leaks nothing.
        table_->setItem(row, 0, new QTableWidgetItem(shown[row].first));
        table_->setItem(row, 1, new QTableWidgetItem(shown[row].second));
    }
    // The table as large as its texts, in whichever language.
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // With stretching off, length() is the sum of the columns' fitted widths; a stretched last
    // column would report the width the table happens to have instead. Stretching is switched back
    // on once this is measured.
    const int width = table_->horizontalHeader()->length() + 2 * table_->frameWidth() + 24;
    table_->horizontalHeader()->setStretchLastSection(true);
    int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    for (int row = 0; row < shown.size(); ++row)
        height += table_->rowHeight(row);
    table_->setMinimumSize(width, height);
}

// The base class still gets the event, whatever its type.
void KeysDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    QDialog::changeEvent(event);
}

} // namespace mrkuz::ui
