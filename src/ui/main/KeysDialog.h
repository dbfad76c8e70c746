#pragma once

#include <QDialog>

class QTableWidget;

namespace mrkuz::ui {

// "Klawisze" (in the Pomoc menu): every key the window takes, the game's
// own and the additions, in a table of two columns (the rows of
// kWindowKeys), with an OK button. Escape or OK closes it.
class KeysDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeysDialog(QWidget* parent);

    static QString caption() { return tr("Klawisze"); }
    // The rows as shown: the keys, then what they do, in the language chosen.
    static QList<QPair<QString, QString>> rows();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showTexts();

    QTableWidget* table_;
};

} // namespace mrkuz::ui
