#pragma once

#include "DialogParts.h"

#include <QImage>
#include <QPointer>

class QLabel;
class QPushButton;
class QTimer;

namespace mrkuz::ui {

class TReklama;

// "O programie": the game's name and version, a waving figure that plays each
// time the box becomes active, an OK button that only trades places with its
// neighbour and a "Reklama" button that opens the advertisement.
class TAboutBox : public TFixedDialog {
    Q_OBJECT

public:
    // The strip holds this many frames, stacked from top to bottom.
    static constexpr int StripFrames = 45;

    explicit TAboutBox(QWidget* parent = nullptr);

    // The advertisement that "Reklama" opens. TReklama's constructor sets it.
    void setAdvertisement(TReklama* reklama);

    TPanel* Panel1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    TImage* ImageSource;
    TImage* ImageTarget;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QTimer* Timer1;

    // The animation: the frame the last tick showed (0 outside a run), the
    // work picture each frame is copied into, and the size of one frame.
    int AniFrame = 0;
    QImage AniBitmap;
    int AniFrameWidth = 0;
    int AniFrameHeight = 0;

public slots:
    void FormActivate();
    void Timer1Timer();
    void Panel1Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showTexts() override;
    void rescaled() override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void enableTimer();
    void newWorkPicture();
    void copyFrame(int frame);
    void setStripSource();
    void placeButtons();

    QPointer<TReklama> reklama_;
    bool pressed_ = false;
    int shownFrame_ = 0;     // the strip's frame the work picture holds
    bool okOnRight_ = false; // OK has traded places with "Reklama"
};

} // namespace mrkuz::ui
