/*
 * Builds the frame the game's dialogs share, with its bevel, panel and picture controls, and lets
 * a finished dialog be shown larger than it was laid out. Layouts are written in pixels at 100 %;
 * the first request for another scale records the controls as they stand, and later scales are
 * computed from that record, so rounding errors do not add up. present() takes the scale before it
 * shows the window, and the bevels and panels ask their dialog for the scale while they paint. New
 * texts or contents go through layOutAgain(), which returns to 100 % before anything is moved.
 */
#include "DialogParts.h"

#include "Fonts.h"
#include "Picture.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

namespace mrkuz::ui {

namespace {

Qt::WindowFlags flagsFor(TFixedDialog::TitleBar titleBar) {
    // CustomizeWindowHint switches off the title bar parts Qt would add by default, so just the
    // ones named here are asked for.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (titleBar == TFixedDialog::TitleBar::CloseButtonOnly)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

// Sets the painter to draw a control in the pixels of the dialog's layout
// (its lines as thick as the dialog is large) and returns the control's size
// in them.
QSize inLayoutPixels(const QWidget& control, QPainter& painter) {
    const auto* dialog = qobject_cast<const TFixedDialog*>(control.window());
    // A control in a window that is not a TFixedDialog is drawn unscaled. At a scale of 1.5 a
    // control 150 pixels wide gives back 100, and a one-pixel line comes out 1.5 pixels thick.
    const qreal scale = dialog ? dialog->viewScale() : 1.0;
    if (qFuzzyCompare(scale, 1.0))
        return control.size();
    painter.scale(scale, scale);
    return QSize(qRound(control.width() / scale), qRound(control.height() / scale));
}

// Where a bitmap button keeps what its glyph is made from.
constexpr const char* kGlyphResource = "mrkuzGlyphResource";
constexpr const char* kGlyphSize = "mrkuzGlyphSize";

// A left click is a press and a release of the left button on the same control.
bool isLeftPress(const QMouseEvent* event) {
    return event->button() == Qt::LeftButton;
}

bool isLeftClickRelease(const QWidget* widget, const QMouseEvent* event, bool pressed) {
    // Qt keeps sending the mouse to the control that was pressed, so the release may lie outside
    // it; dragging off before letting go cancels the click.
    return pressed && event->button() == Qt::LeftButton &&
           widget->rect().contains(event->position().toPoint());
}

// A size limit of the layout at a scale: one the control's own size set stays
// its scaled size exactly; no limit stays none.
int scaledLimit(int limit, int laidOut, int scaledLength, qreal scale) {
    // A limit equal to the laid-out length, as setFixedSize() leaves it, has to follow the rounded
    // rectangle: scaled by itself it could differ by a pixel and clamp the control.
    if (limit == laidOut)
        return scaledLength;
    if (limit <= 0 || limit >= QWIDGETSIZE_MAX)
        return limit;
    return qRound(limit * scale);
}

// A font at a scale, rounded down to whole pixels so that a text does not
// outgrow the box laid out for it.
QFont scaledFont(QFont font, qreal scale) {
    // pixelSize() is -1 for a font set in points, which is scaled without rounding. An 11-pixel
    // font at 1.25 gives 13.75 and so 13; the 1e-6 keeps a product such as 22.9999999999 from
    // dropping to 22.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * scale + 1e-6))));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    if (font.letterSpacingType() == QFont::AbsoluteSpacing && font.letterSpacing() != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * scale);
    return font;
}

// A rectangle of the layout at a scale, its edges rounded, so that controls
// that touch at 100 % still touch.
QRect scaledRect(const QRect& rect, qreal scale) {
    // The width is the difference of two rounded edges. At 1.1 a control at x 4, 4 wide, gets the
    // edges 4 and 9, and a neighbour starting at 8 also lands on 9; rounding the width by itself
    // would give 4 and leave a gap.
    const int left = qRound(rect.x() * scale), top = qRound(rect.y() * scale);
    return QRect(left, top, qRound((rect.x() + rect.width()) * scale) - left,
                 qRound((rect.y() + rect.height()) * scale) - top);
}

// The window system's frame round a dialog not shown yet, for judging what
// fits: a title bar and thin borders.
constexpr QMargins kAssumedFrame(4, 30, 4, 4);

} // namespace

// ---------------------------------------------------------------- TFixedDialog

TFixedDialog::TFixedDialog(const QString& caption, QSize clientSize, TitleBar titleBar,
                           QWidget* parent)
    : QDialog(parent, flagsFor(titleBar)) {
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(windowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setSizeGripEnabled(false);
}

QString TFixedDialog::readOut() const {
    QList<const QLabel*> labels;
    for (const QLabel* label : findChildren<QLabel*>())
        if (!label->text().isEmpty())
            labels << label;
    // A label inside a panel has a position relative to that panel; mapped to the dialog, all
    // labels can be compared with each other.
    const auto place = [this](const QLabel* label) { return label->mapTo(this, QPoint(0, 0)); };
    std::stable_sort(labels.begin(), labels.end(), [&](const QLabel* a, const QLabel* b) {
        const QPoint pa = place(a), pb = place(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts.join(QStringLiteral(". "));
}

// Without a source the dialog keeps the scale it has.
void TFixedDialog::followScale() {
    if (scaleSource_)
        setViewScale(scaleSource_());
}

// Divides by baseSize_, so rememberLayout() must have run first. A free area of 1000 by 600 and a
// layout of 400 by 300 allow at most 2.0. The result can be below 1; setViewScale() raises it
// again.
qreal TFixedDialog::fittingScale(qreal wanted) const {
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return wanted;
    // The real margins are read only from a window that is on screen; before that the assumed ones
    // stand in.
    QMargins frame = kAssumedFrame;
    if (windowHandle() && isVisible() && !windowHandle()->frameMargins().isNull())
        frame = windowHandle()->frameMargins();
    const QSize room = where->availableGeometry().size().shrunkBy(frame);
    return std::min({wanted, qreal(room.width()) / baseSize_.width(),
                     qreal(room.height()) / baseSize_.height()});
}

// A filled layout_ means the record is taken. It must be taken at 100 %, because the sizes and
// fonts found here count as the unscaled ones; layOutAgain() sees to that when it clears the
// record.
void TFixedDialog::rememberLayout() {
    if (!layout_.empty())
        return;
    baseSize_ = size();
    baseFont_ = font();
    // The dialog's own controls and those inside its panels; the insides of
    // composite controls lay themselves out.
    QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (TPanel* panel : findChildren<TPanel*>(Qt::FindDirectChildrenOnly))
        controls << panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control->isWindow()) // a message box of the dialog's own
            continue;
        LaidOut laidOut{control,
                        control->geometry(),
                        control->minimumSize(),
                        control->maximumSize(),
                        std::nullopt,
                        {},
                        control->property(kGlyphResource).toString(),
                        control->property(kGlyphSize).toSize()};
        // Only a font set on the control itself is kept. The other controls inherit the dialog's
        // font, and giving them one of their own would cut them off from it.
        if (control->testAttribute(Qt::WA_SetFont))
            laidOut.ownFont = control->font();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            laidOut.iconSize = button->iconSize();
        layout_.push_back(std::move(laidOut));
    }
}

void TFixedDialog::setViewScale(qreal wanted) {
    // Leaving the record untaken at 100 % lets the dialog go on changing its layout until a scale
    // is really needed.
    if (layout_.empty() && qFuzzyCompare(wanted, 1.0))
        return; // as laid out
    rememberLayout();
    // Takes the scale down to a whole step: 1.23 is 24.6 steps, so 24, so 1.20. The 1e-6 saves a
    // value that lies a rounding error below its step, and the outer limits keep the scale at 1 or
    // more even on a screen too small for the dialog.
    const qreal steps = std::floor(std::max(1.0, fittingScale(wanted)) / kScaleStep + 1e-6);
    const qreal scale = std::max(1.0, steps * kScaleStep);
    if (qFuzzyCompare(scale, scale_))
        return;
    // Stored before the controls are gone through, since scaledPicture() reads it for the glyphs
    // further down.
    scale_ = scale;
    const auto at = [scale](QSize laidOut) {
        return QSize(qRound(laidOut.width() * scale), qRound(laidOut.height() * scale));
    };
    setFixedSize(at(baseSize_));
    // The dialog's font comes before the controls, so that labels inheriting it are measured below
    // with their final letters.
    setFont(scaledFont(baseFont_, scale));
    for (const LaidOut& laidOut : layout_) {
        QWidget* control = laidOut.control;
        if (!control)
            continue;
        if (laidOut.ownFont)
            control->setFont(scaledFont(*laidOut.ownFont, scale));
        const QRect place = scaledRect(laidOut.geometry, scale);
        // Both limits are renewed before the geometry is set; limits left from the previous scale
        // would clamp the new size.
        control->setMinimumSize(
            scaledLimit(laidOut.minimum.width(), laidOut.geometry.width(), place.width(), scale),
            scaledLimit(laidOut.minimum.height(), laidOut.geometry.height(), place.height(),
                        scale));
        control->setMaximumSize(
            scaledLimit(laidOut.maximum.width(), laidOut.geometry.width(), place.width(), scale),
            scaledLimit(laidOut.maximum.height(), laidOut.geometry.height(), place.height(),
                        scale));
        control->setGeometry(place);
        // A one-line text that the rounding of its letters made wider than
        // its box takes the room it needs rather than lose its end (at 100 %
        // every box stays as it was made).
        if (auto* label = qobject_cast<QLabel*>(control);
            label && !label->wordWrap() && scale > 1.0) {
            const int needed = label->sizeHint().width();
            if (needed > label->width()) {
                // The maximum is lifted first to make room in a box of fixed width. The widening
                // does not last: the next change of scale starts from the recorded limits again.
                label->setMaximumWidth(std::max(label->maximumWidth(), needed));
                label->setMinimumWidth(needed);
                label->resize(needed, label->height());
            }
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setIconSize(at(laidOut.iconSize));
            if (!laidOut.glyphResource.isEmpty())
                button->setIcon(QIcon(
                    QPixmap::fromImage(scaledPicture(laidOut.glyphResource, laidOut.glyphSize))));
        }
    }
    // Runs after every control has its new place, so an override can rely on the final sizes.
    rescaled();
    if (isVisible())
        keepOnScreen();
}

void TFixedDialog::keepOnScreen() {
    const QScreen* where = screen();
    if (!where)
        return;
    const QRect room = where->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint corner = frame.topLeft();
    // The far edge is applied first and the near edge last, so a window larger than the free area
    // keeps its top-left corner visible. With room from 0 to 1919, a 500-pixel frame at 1600 moves
    // to 1420. The + 1 is there because QRect::right() is the last pixel inside.
    corner.setX(std::max(room.left(), std::min(corner.x(), room.right() + 1 - frame.width())));
    corner.setY(std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - frame.height())));
    if (corner != frame.topLeft())
        move(corner);
}

// The raster is asked for at screen ratio times scale, but marked with the screen ratio alone, so
// the scale remains visible in its logical size: 32 pixels at 1.5 on a screen of ratio 2 are made
// at a factor of 3 and measure 48.
QImage TFixedDialog::scaledPicture(const QString& svgResource, QSize size) const {
    const qreal screenRatio = pictureRatio();
    QImage picture = preparedImage(svgResource, size, screenRatio * scale_);
    picture.setDevicePixelRatio(screenRatio);
    return picture;
}

void TFixedDialog::present() {
    followScale();
    const QString description = readOut();
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    show();
    raise();
    activateWindow();
}

void TFixedDialog::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance when a minimised window
    // returns, and must not count as the first showing.
    if (!placed_ && !event->spontaneous()) {
        QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
        if (where)
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                            where->availableGeometry()));
        placed_ = true;
    }
    QDialog::showEvent(event);
}

void TFixedDialog::closeEvent(QCloseEvent* event) {
    // Dialogs live until the program ends: closing only hides them.
    event->ignore();
    // As the event was ignored, close() returns false although the dialog has gone from view.
    hide();
}

void TFixedDialog::keyPressEvent(QKeyEvent* event) {
    // Escape puts the dialog away as its close button does (QDialog would
    // "reject" it instead, which these dialogs do not know).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFixedDialog::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        layOutAgain();
    QDialog::changeEvent(event);
}

// The order matters: back to 100 % by the old record, then drop it, then let showTexts() move,
// resize or replace controls. The last call records the new layout if the scale is not 1; clearing
// the record any earlier would make scaled sizes pass for the original ones.
void TFixedDialog::layOutAgain() {
    const qreal scale = scale_;
    setViewScale(1.0);
    layout_.clear();
    showTexts();
    setViewScale(scale);
}

qreal TFixedDialog::pictureRatio() const {
    if (const QScreen* where = screen())
        return where->devicePixelRatio();
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

QPushButton* TFixedDialog::makeBitmapButton(const QString& caption, const QString& glyphResource,
                                            QSize glyphSize, const QRect& geometry) {
    auto* button = new QPushButton(caption, this);
    button->setGeometry(geometry);
    // Kept on the button so that rememberLayout() can find them and setViewScale() can draw the
    // glyph anew from its vector picture instead of stretching the icon.
    button->setProperty(kGlyphResource, glyphResource);
    button->setProperty(kGlyphSize, glyphSize);
    button->setIcon(QIcon(prepared(glyphResource, glyphSize, pictureRatio())));
    button->setIconSize(glyphSize);
    return button;
}

// ---------------------------------------------------------------------- TBevel

TBevel::TBevel(Shape shape, const QRect& geometry, QWidget* parent)
    : QWidget(parent), shape_(shape) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSize laidOut = inLayoutPixels(*this, painter);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const int right = laidOut.width() - 1;
    const int bottom = laidOut.height() - 1;
    if (shape_ == Shape::Frame) {
        painter.setPen(shadow);
        // With a one-pixel pen drawRect() covers one pixel more than the width it is given. In a
        // control 100 wide the shadow spans 0 to 98 and the highlight 1 to 99, so both outlines
        // stay inside.
        painter.drawRect(0, 0, right - 1, bottom - 1);
        painter.setPen(highlight);
        painter.drawRect(1, 1, right - 1, bottom - 1);
    } else {
        painter.setPen(shadow);
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, 0, 0, bottom);
        // Drawn after the shadow, the highlight takes the bottom-left and top-right corner pixels.
        painter.setPen(highlight);
        painter.drawLine(0, bottom, right, bottom);
        painter.drawLine(right, 0, right, bottom);
    }
}

// ---------------------------------------------------------------------- TPanel

TPanel::TPanel(const QRect& geometry, QWidget* parent) : QWidget(parent) {
    setGeometry(geometry);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const QSize laidOut = inLayoutPixels(*this, painter);
    // Draws one bevel ring, `inset` pixels in from the border; in a panel 50 wide, ring 0 runs
    // from 0 to 49 and ring 1 from 1 to 48.
    const auto edges = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        const int l = inset, t = inset, r = laidOut.width() - 1 - inset,
                  b = laidOut.height() - 1 - inset;
        painter.setPen(topLeft);
        painter.drawLine(l, t, r, t);
        painter.drawLine(l, t, l, b);
        painter.setPen(bottomRight);
        painter.drawLine(l, b, r, b);
        painter.drawLine(r, t, r, b);
    };
    edges(0, shadow, highlight); // outer bevel, sunken
    edges(1, highlight, shadow); // inner bevel, raised
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    // Set anew by each press, so pressing another button while the left one is held cancels the
    // click.
    pressed_ = isLeftPress(event);
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = isLeftClickRelease(this, event, pressed_);
    pressed_ = false;
    event->accept();
    // Emitted last, when the press is already forgotten, so a slot finds the panel ready for the
    // next click.
    if (click)
        emit clicked();
}

// ---------------------------------------------------------------------- TImage

TImage::TImage(Placing placing, const QRect& geometry, QWidget* parent)
    : QWidget(parent), placing_(placing) {
    setGeometry(geometry);
}

void TImage::setPicture(const QImage& picture) {
    // A source still waiting would otherwise replace this picture at the next call of picture().
    source_ = nullptr;
    picture_ = picture;
    update();
}

void TImage::setPictureSource(std::function<QImage()> source) {
    picture_ = QImage();
    source_ = std::move(source);
    update();
}

const QImage& TImage::picture() const {
    if (source_) {
        // A picture that cannot be made (a build without it) shows nothing;
        // the art tests keep every one there.
        try {
            // The source is taken out before it is called, so it runs once even if it throws;
            // picture_ then stays the null image set by setPictureSource().
            picture_ = std::exchange(source_, nullptr)();
        } catch (const std::exception&) {
        }
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent*) {
    // This call also makes a picture still waiting to be made, so picture_ can be used directly
    // from here on.
    if (picture().isNull())
        return;
    QPainter painter(this);
    QPointF at(0, 0);
    if (placing_ == Placing::Centred) {
        // The size in logical pixels, as the box is measured. The start is rounded to whole
        // pixels, and a picture larger than its box starts at a negative place: 140 in a box of
        // 100 begins at -20 and loses 20 on each side.
        const QSizeF own = picture_.deviceIndependentSize();
        at = QPointF(qRound((width() - own.width()) / 2), qRound((height() - own.height()) / 2));
    }
    painter.drawImage(at, picture_);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = isLeftPress(event);
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    // The whole box counts, including parts where the picture is transparent or missing.
    const bool click = isLeftClickRelease(this, event, pressed_);
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace mrkuz::ui
