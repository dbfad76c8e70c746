#pragma once

#include "DialogParts.h"

class QPushButton;

namespace mrkuz::ui {

// "Klawisze": every key of the game and of the program's additions, a key
// and what it does on each line, with an OK button.
class TKeysDlg : public TFixedDialog {
    Q_OBJECT

public:
    explicit TKeysDlg(QWidget* parent = nullptr);

    // The list as it is shown, a key and what it does on each line.
    static QStringList lines();

    QPushButton* OKBtn;
};

} // namespace mrkuz::ui
