#pragma once

#include "DialogParts.h"

class QPlainTextEdit;
class QPushButton;

namespace mrkuz::ui {

// "Opis Gry": the game description, a fixed text with an OK button, in the
// language chosen.
class TOKBottomDlg : public TFixedDialog {
    Q_OBJECT

public:
    explicit TOKBottomDlg(QWidget* parent = nullptr);

    TBevel* Bevel1;
    QPushButton* OKBtn;
    QPlainTextEdit* Memo1;

    // The description's text, which its box shows disabled.
    QString readOut() const override;

public slots:
    void OKBtnClick();

protected:
    void showTexts() override;
    void rescaled() override;

private:
    void layOutText();
};

} // namespace mrkuz::ui
