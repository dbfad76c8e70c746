#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QPushButton;

namespace mrkuz::ui {

// The common frame of the game's dialogs: created once and hidden, shown
// modeless, never destroyed by the player. A fixed client area, the button
// face colour and the window font; centred on its screen the first time it is
// shown and left where the player puts it afterwards. A close request from
// the window system hides it, and so does Escape.
class TFixedDialog : public QDialog {
    Q_OBJECT

public:
    enum class TitleBar {
        CloseButtonOnly, // the system menu's close button, nothing else
        CaptionOnly,     // no close button, no system menu
    };

    TFixedDialog(const QString& caption, QSize clientSize, TitleBar titleBar, QWidget* parent);

    // Shows the dialog the way the menus do: visible if it was hidden, brought
    // to the front and made the active window.
    void present();

    // What a screen reader reads out when the dialog opens, as its
    // description: by default the texts of its labels, top to bottom and left
    // to right. Nothing of it is drawn.
    virtual QString readOut() const;

    // Whether the dialog has been placed on its screen yet (its first showing).
    bool hasBeenPlaced() const { return placed_; }

    // Where the dialog reads the size the game is shown at (1 is the size it
    // was laid out for). It takes that size each time it opens, and at once
    // when followScale() is called while it is open.
    void setScaleSource(std::function<qreal()> source) { scaleSource_ = std::move(source); }
    void followScale();

    // Shows the dialog `scale` times as large: its client area, its controls'
    // places and sizes, its fonts and its pictures, rasterised for that size.
    // The scale is taken in steps of kScaleStep and no larger than lets the
    // dialog fit its screen's free area.
    void setViewScale(qreal scale);
    // The scale the dialog is shown at now.
    qreal viewScale() const { return scale_; }

    static constexpr qreal kScaleStep = 0.05;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Puts the dialog's texts in the language chosen now; the dialogs call it
    // as they are made, and again whenever the player chooses a language.
    virtual void showTexts() {}
    // Lays the dialog out anew (showTexts()) at 100 %, as it was made, and
    // then takes its scale again from that layout.
    void layOutAgain();

    // The device pixel ratio of the dialog's screen.
    qreal pictureRatio() const;
    // A vector picture laid out at `size`, rasterised for the dialog's scale:
    // it measures `size` times the scale, in the screen's logical pixels.
    QImage scaledPicture(const QString& svgResource, QSize size) const;
    // A length of the layout at the dialog's scale.
    int scaled(int length) const { return qRound(length * scale_); }

    // Called after the dialog has taken a new scale, for what the common
    // scaling cannot know (work pictures, text layout details).
    virtual void rescaled() {}

    // A push button with a picture left of its caption, like the toolkit's
    // bitmap buttons.
    QPushButton* makeBitmapButton(const QString& caption, const QString& glyphResource,
                                  QSize glyphSize, const QRect& geometry);

private:
    // A control as it was laid out for 100 %.
    struct LaidOut {
        QPointer<QWidget> control;
        QRect geometry;
        QSize minimum, maximum;
        std::optional<QFont> ownFont;
        QSize iconSize;
        QString glyphResource;
        QSize glyphSize;
    };
    void rememberLayout();
    void keepOnScreen();
    qreal fittingScale(qreal wanted) const;

    bool placed_ = false;
    qreal scale_ = 1.0;
    std::function<qreal()> scaleSource_;
    QSize baseSize_;
    QFont baseFont_;
    std::vector<LaidOut> layout_;
};

// A bevel: a graphic control that only draws an outline and lets clicks
// through to what lies beneath.
class TBevel : public QWidget {
    Q_OBJECT

public:
    enum class Shape {
        Frame, // sunken groove: a shadow outline with a highlight outline one pixel
               // below and right of it
        Box,   // sunken box: darker top and left edges, lighter bottom and right
    };

    TBevel(Shape shape, const QRect& geometry, QWidget* parent);

    Shape shape() const { return shape_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
};

// A panel with a one-pixel sunken outer bevel and a one-pixel raised inner
// bevel; it reports clicks on its free area.
class TPanel : public QWidget {
    Q_OBJECT

public:
    TPanel(const QRect& geometry, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A picture control. Plain: the picture unscaled from the box's top-left
// corner, only the part inside the box seen. Centred: the picture at its own
// size in the middle of the box. Transparent parts of the picture show what
// lies beneath; a control without a picture draws nothing.
class TImage : public QWidget {
    Q_OBJECT

public:
    enum class Placing { Plain, Centred };

    TImage(Placing placing, const QRect& geometry, QWidget* parent);

    void setPicture(const QImage& picture);
    // A picture made only when it is first wanted: when the control is
    // painted or asked for its picture (the dialogs that hold such pictures
    // may never be opened).
    void setPictureSource(std::function<QImage()> source);
    const QImage& picture() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Placing placing_;
    mutable QImage picture_;
    mutable std::function<QImage()> source_;
    bool pressed_ = false;
};

} // namespace mrkuz::ui
