#pragma once

#include <QDialog>

namespace mrkuz::ui {

// "Klawisze" (in the Pomoc menu): every key the window takes, the game's
// own and the additions, in a table of two columns (the rows of
// kWindowKeys), with an OK button. Escape or OK closes it.
class KeysDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeysDialog(QWidget* parent);

    static QString caption() { return QStringLiteral("Klawisze"); }
    // The rows as shown: the keys, then what they do.
    static QList<QPair<QString, QString>> rows();
};

} // namespace mrkuz::ui
