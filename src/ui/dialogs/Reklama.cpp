/*
 * Shows an advertisement: a picture on one side, a column of centred labels on the other, and a
 * button that hides this dialog together with the about box it was opened with. Labels with fixed
 * wording get their text as they are made, while the translated ones start empty and are filled by
 * showTexts(), which centres them anew. The picture is drawn from a vector resource on demand, and
 * its source is set again whenever the scale changes.
 */
#include "Reklama.h"

#include "AboutBox.h"
#include "Fonts.h"
#include "Picture.h"

#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <utility>

namespace mrkuz::ui {

namespace {

// A label sized to its text with its middle on the text column.
void centre(QLabel* label, const QString& text) {
    label->setText(text);
    // The size must be settled before the move, as the left edge is worked out from the width: a
    // label 101 wide starts 50 pixels left of the middle. The height on the dialog is kept.
    label->adjustSize();
    label->move(TReklama::ColumnMiddle - label->width() / 2, label->y());
}

QLabel* makeCentredLabel(const QString& text, const QFont& font, int top, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Font and top come before centre(), which measures the text in that font and keeps the y set
    // here; the x of 0 is only a placeholder.
    label->setFont(font);
    label->move(0, top);
    centre(label, text);
    return label;
}

} // namespace

TReklama::TReklama(TAboutBox* aboutBox, QWidget* parent)
    : TFixedDialog(QString(), QSize(593, 441), TitleBar::CloseButtonOnly, parent),
      aboutBox_(aboutBox) {
    Image1 = new TImage(TImage::Placing::Centred, QRect(40, 32, 280, 377), this);
    setTvSource();

    Label1 = makeCentredLabel(QStringLiteral("KuzSoft"), serifFont(48), 32, this);
    // Labels 2 to 6 are empty for now; showTexts() gives them their words and their final place.
    Label2 = makeCentredLabel(QString(), sansFont(23), 96, this);
    Label3 = makeCentredLabel(QString(), sansFont(19), 144, this);
    Label4 = makeCentredLabel(QString(), sansFont(19), 176, this);
    Label5 = makeCentredLabel(QString(), sansFont(19), 208, this);
    Label6 = makeCentredLabel(QString(), sansFont(19), 248, this);
    Label7 = makeCentredLabel(QStringLiteral("Kuzowo Dolne"), sansFont(16), 280, this);
    // Made after the first seven labels, so it lies above them; it draws just an outline and lets
    // clicks through, so they stay visible.
    Bevel1 = new TBevel(TBevel::Shape::Box, QRect(16, 16, 561, 409), this);
    Label8 = makeCentredLabel(QStringLiteral("e-mail: biuro@kuzsoft.example.com"), windowFont(),
                              312, this);
    Label9 = makeCentredLabel(QStringLiteral("www.kuzsoft.example.org"), windowFont(), 336, this);

    BitBtn1 =
        makeBitmapButton(QStringLiteral("OK"), QStringLiteral(":/art/dialogs/ReklamaBitBtn1.svg"),
                         QSize(16, 16), QRect(375, 360, 107, 33));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TReklama::BitBtn1Click);

    // The about box may be null. When there is one, each dialog is told of the other: it gets this
    // pointer, and aboutBox_ lets the button hide it.
    if (aboutBox)
        aboutBox->setAdvertisement(this);

    // The dialog and its controls answer to their names (findChild, style sheets).
    setObjectName(QStringLiteral("Reklama"));
    for (auto [object, controlName] : std::initializer_list<std::pair<QObject*, const char*>>{
             {Image1, "Image1"},
             {Label1, "Label1"},
             {Label2, "Label2"},
             {Label3, "Label3"},
             {Label4, "Label4"},
             {Label5, "Label5"},
             {Label6, "Label6"},
             {Label7, "Label7"},
             {Label8, "Label8"},
             {Label9, "Label9"},
             {Bevel1, "Bevel1"},
             {BitBtn1, "BitBtn1"},
         })
        object->setObjectName(QLatin1String(controlName));
    // All the labels must exist by now, because showTexts() writes to them.
    showTexts();
}

void TReklama::showTexts() {
    setWindowTitle(tr("Reklama"));
    // Translations differ in width, so each text is centred again rather than just replaced.
    centre(Label2, tr("Usługi komputerowe"));
    centre(Label3, tr("Gry i animacje"));
    centre(Label4, tr("Strony WWW"));
    centre(Label5, tr("Grafika i dźwięk"));
    centre(Label6, tr("tel. 000 000 000"));
}

void TReklama::setTvSource() {
    // The picture's size is worked out when the source is called, from the scale in force then, so
    // nothing is rasterised while the dialog is being built.
    Image1->setPictureSource([this] {
        const QString tv = QStringLiteral(":/art/dialogs/ReklamaImage1.svg");
        return scaledPicture(tv, ownSize(tv));
    });
}

void TReklama::rescaled() {
    // A picture already made has the pixel size of the old scale; a new source lets it be
    // rasterised afresh.
    setTvSource();
}

void TReklama::BitBtn1Click() {
    hide();
    // Without an about box, only this dialog is hidden.
    if (aboutBox_)
        aboutBox_->hide();
}

} // namespace mrkuz::ui
