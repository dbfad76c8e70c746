#pragma once

#include "DialogParts.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace mrkuz::ui {

class TAboutBox;

// "Reklama": the advertisement of the Mr Kuz team, opened by the About box's
// "Reklama" button. Its OK hides it together with the About box.
class TReklama : public TFixedDialog {
    Q_OBJECT

public:
    // The text column's middle: every label and the OK button are centred on it.
    static constexpr int ColumnMiddle = 428;

    // Links itself with the About box both ways: the box's "Reklama" button
    // opens this dialog, and this dialog's OK hides the box.
    explicit TReklama(TAboutBox* aboutBox, QWidget* parent = nullptr);

    TImage* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    TBevel* Bevel1;
    QLabel* Label8;
    QLabel* Label9;
    QPushButton* BitBtn1;

public slots:
    void BitBtn1Click();

protected:
    void showTexts() override;
    void rescaled() override;

private:
    void setTvSource();

    QPointer<TAboutBox> aboutBox_;
};

} // namespace mrkuz::ui
