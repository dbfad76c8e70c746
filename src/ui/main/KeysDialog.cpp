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

namespace mrkuz::ui {

QList<QPair<QString, QString>> KeysDialog::rows() {
    QList<QPair<QString, QString>> shown;
    for (const WindowKey& key : kWindowKeys)
        shown.append({QCoreApplication::translate("WindowKeys", key.keys),
                      QCoreApplication::translate("WindowKeys", key.what)});
    return shown;
}

KeysDialog::KeysDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Klawisze"));
    setWindowTitle(caption());
    setFont(windowFont());

    const auto shown = rows();
    // A screen reader reads the whole list when the dialog opens.
    QStringList readOut;
    for (const auto& [keys, what] : shown)
        readOut << keys + QStringLiteral(": ") + what;
    setAccessibleDescription(readOut.join(QStringLiteral(". ")));
    auto* table = new QTableWidget(int(shown.size()), 2, this);
    table->setObjectName(QStringLiteral("KeyTable"));
    table->setAccessibleName(caption());
    table->setHorizontalHeaderLabels({QStringLiteral("Klawisz"), QStringLiteral("Działanie")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setShowGrid(false);
    table->setWordWrap(false);
    for (int row = 0; row < shown.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(shown[row].first));
        table->setItem(row, 1, new QTableWidgetItem(shown[row].second));
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int row = 0; row < shown.size(); ++row)
        height += table->rowHeight(row);
    table->setMinimumSize(table->horizontalHeader()->length() + 2 * table->frameWidth() + 24,
                          height);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace mrkuz::ui
