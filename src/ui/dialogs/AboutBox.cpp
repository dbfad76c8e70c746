#include "AboutBox.h"

#include "Fonts.h"
#include "Picture.h"
#include "Reklama.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace mrkuz::ui {

namespace {

constexpr int OkLeft = 24;
constexpr int ReklamaLeft = 144;

// A label that sizes itself to its text; clicks on it go nowhere.
QLabel* makeLabel(const QString& text, QPoint at, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->move(at);
    label->adjustSize();
    return label;
}

// A one-line label in a box of its own width: a font wider than the one the
// box was made for draws its letters a little closer together rather than
// run into the panel's edge.
void fitLabel(QLabel* label, const QString& text, const QRect& box) {
    label->setText(text);
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    for (qreal spacing = 0;
         QFontMetrics(font).horizontalAdvance(text) > box.width() && spacing > -1.0;) {
        spacing -= 0.05;
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    label->setFont(font);
    label->setFixedSize(box.width(), std::max(box.height(), label->sizeHint().height()));
}

QLabel* makeLabel(const QString& text, const QRect& box, QWidget* parent) {
    QLabel* label = makeLabel(text, box.topLeft(), parent);
    fitLabel(label, text, box);
    return label;
}

constexpr QRect kLabel1Box{112, 64, 127, 13};

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : TFixedDialog(QString(), QSize(266, 225), TitleBar::CaptionOnly, parent) {
    Panel1 = new TPanel(QRect(9, 3, 248, 174), this);
    connect(Panel1, &TPanel::clicked, this, &TAboutBox::Panel1Click);

    ProductName = makeLabel(QStringLiteral("Mr Kuz"), QPoint(111, 21), Panel1);
    ProductName->setFont(sansFont(32));
    ProductName->adjustSize();
    Version = makeLabel(QStringLiteral("Version 1.1.0"), QRect(112, 87, 62, 13), Panel1);
    Copyright =
        makeLabel(QStringLiteral("Copyright © 2026 the Mr Kuz developers"), QPoint(7, 109), Panel1);
    Comments = makeLabel(QStringLiteral("Mr Kuz team"), QPoint(8, 127), Panel1);
    Comments->setFont(sansFont(16));
    Comments->setWordWrap(true);
    Comments->setFixedWidth(137);
    Comments->setFixedHeight(Comments->heightForWidth(137));

    ImageSource = new TImage(TImage::Placing::Plain, QRect(274, 7, 60, 2700), Panel1);
    setStripSource();
    ImageSource->hide();
    ImageTarget = new TImage(TImage::Placing::Plain, QRect(21, 24, 60, 60), Panel1);
    connect(ImageTarget, &TImage::clicked, this, &TAboutBox::Panel1Click);

    Label1 = makeLabel(QString(), kLabel1Box, Panel1);
    Label2 = makeLabel(QStringLiteral("mrkuz@example.org"), QPoint(8, 152), Panel1);

    BitBtn1 =
        makeBitmapButton(QStringLiteral("OK"), QStringLiteral(":/art/dialogs/AboutBitBtn1.svg"),
                         QSize(18, 18), QRect(OkLeft, 184, 97, 33));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TAboutBox::BitBtn1Click);
    BitBtn2 = makeBitmapButton(QString(), QStringLiteral(":/art/dialogs/AboutBitBtn2.svg"),
                               QSize(20, 20), QRect(ReklamaLeft, 184, 99, 33));
    connect(BitBtn2, &QPushButton::clicked, this, &TAboutBox::BitBtn2Click);
    setTabOrder(BitBtn1, BitBtn2);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);

    // The dialog and its controls answer to their names (findChild, style sheets).
    setObjectName(QStringLiteral("AboutBox"));
    for (auto [object, controlName] : std::initializer_list<std::pair<QObject*, const char*>>{
             {Panel1, "Panel1"},
             {ProductName, "ProductName"},
             {Version, "Version"},
             {Copyright, "Copyright"},
             {Comments, "Comments"},
             {ImageSource, "ImageSource"},
             {ImageTarget, "ImageTarget"},
             {Label1, "Label1"},
             {Label2, "Label2"},
             {BitBtn1, "BitBtn1"},
             {BitBtn2, "BitBtn2"},
             {Timer1, "Timer1"},
         })
        object->setObjectName(QLatin1String(controlName));
    showTexts();
}

void TAboutBox::showTexts() {
    setWindowTitle(tr("O programie"));
    fitLabel(Label1, tr("Gra przygodowa, Freeware"), kLabel1Box);
    BitBtn2->setText(tr("Reklama"));
}

void TAboutBox::setStripSource() {
    ImageSource->setPictureSource([this] {
        return scaledPicture(QStringLiteral(":/art/dialogs/AboutStrip.svg"), QSize(60, 2700))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
}

void TAboutBox::rescaled() {
    // The strip is rasterised anew for the scale; the work picture follows,
    // the frame shown last shown again from it, and OK stays on its side.
    setStripSource();
    if (!AniBitmap.isNull()) {
        newWorkPicture();
        if (shownFrame_ > 0)
            copyFrame(shownFrame_);
    }
    placeButtons();
}

void TAboutBox::placeButtons() {
    BitBtn1->move(scaled(okOnRight_ ? ReklamaLeft : OkLeft), BitBtn1->y());
    BitBtn2->move(scaled(okOnRight_ ? OkLeft : ReklamaLeft), BitBtn2->y());
}

void TAboutBox::setAdvertisement(TReklama* reklama) {
    reklama_ = reklama;
}

bool TAboutBox::event(QEvent* event) {
    const bool handled = TFixedDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TAboutBox::enableTimer() {
    // Enabling the timer while it runs must not move its next tick.
    if (!Timer1->isActive())
        Timer1->start();
}

void TAboutBox::newWorkPicture() {
    // A fresh work picture as large as the strip; ImageTarget keeps its own copy
    // of the old one.
    const QImage& strip = ImageSource->picture();
    AniBitmap = QImage(strip.size(), strip.format());
    AniBitmap.setDevicePixelRatio(strip.devicePixelRatio());
    AniBitmap.fill(Qt::transparent);
    const QSize logical = AniBitmap.deviceIndependentSize().toSize();
    AniFrameWidth = logical.width();
    AniFrameHeight = logical.height() / StripFrames;
}

void TAboutBox::FormActivate() {
    AniFrame = 0;
    newWorkPicture();
    enableTimer();
}

void TAboutBox::Timer1Timer() {
    if (AniBitmap.isNull()) // a tick before the box was ever active
        newWorkPicture();
    ++AniFrame;
    copyFrame(AniFrame);
    if (AniFrame > 43) {
        AniFrame = 0;
        Timer1->stop();
    }
}

void TAboutBox::copyFrame(int frame) {
    // Copy the strip's frame into the work picture's top-left corner, pixel
    // for pixel, at the pictures' device pixel ratio.
    const QImage& strip = ImageSource->picture();
    const qreal ratio = strip.devicePixelRatio();
    const int rows = qRound(AniFrameHeight * ratio);
    const int top = qRound(frame * AniFrameHeight * ratio);
    const int bytes = qRound(AniFrameWidth * ratio) * (strip.depth() / 8);
    for (int row = 0; row < rows; ++row) {
        if (top + row >= strip.height() || row >= AniBitmap.height())
            break;
        std::memcpy(AniBitmap.scanLine(row), strip.constScanLine(top + row),
                    std::min<qsizetype>(bytes, AniBitmap.bytesPerLine()));
    }
    shownFrame_ = frame;
    ImageTarget->setPicture(AniBitmap);
}

void TAboutBox::Panel1Click() {
    enableTimer();
}

void TAboutBox::BitBtn1Click() {
    // The OK button never closes the box: it trades places with "Reklama".
    okOnRight_ = BitBtn1->x() == scaled(OkLeft);
    placeButtons();
}

void TAboutBox::BitBtn2Click() {
    if (reklama_)
        reklama_->present();
    hide();
}

void TAboutBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    TFixedDialog::mousePressEvent(event);
}

void TAboutBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    TFixedDialog::mouseReleaseEvent(event);
    if (click)
        Panel1Click();
}

} // namespace mrkuz::ui
