#include "DialogParts.h"

#include "Fonts.h"
#include "Picture.h"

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
#include <algorithm>
#include <exception>
#include <utility>

namespace mrkuz::ui {

namespace {

Qt::WindowFlags flagsFor(TFixedDialog::TitleBar titleBar) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (titleBar == TFixedDialog::TitleBar::CloseButtonOnly)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

// A left click is a press and a release of the left button on the same control.
bool isLeftPress(const QMouseEvent* event) {
    return event->button() == Qt::LeftButton;
}

bool isLeftClickRelease(const QWidget* widget, const QMouseEvent* event, bool pressed) {
    return pressed && event->button() == Qt::LeftButton &&
           widget->rect().contains(event->position().toPoint());
}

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

void TFixedDialog::present() {
    const QString description = readOut();
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    show();
    raise();
    activateWindow();
}

void TFixedDialog::showEvent(QShowEvent* event) {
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
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    QDialog::changeEvent(event);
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
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (shape_ == Shape::Frame) {
        painter.setPen(shadow);
        painter.drawRect(0, 0, right - 1, bottom - 1);
        painter.setPen(highlight);
        painter.drawRect(1, 1, right - 1, bottom - 1);
    } else {
        painter.setPen(shadow);
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, 0, 0, bottom);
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
    const auto edges = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        const int l = inset, t = inset, r = width() - 1 - inset, b = height() - 1 - inset;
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
    pressed_ = isLeftPress(event);
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = isLeftClickRelease(this, event, pressed_);
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

// ---------------------------------------------------------------------- TImage

TImage::TImage(Placing placing, const QRect& geometry, QWidget* parent)
    : QWidget(parent), placing_(placing) {
    setGeometry(geometry);
}

void TImage::setPicture(const QImage& picture) {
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
            picture_ = std::exchange(source_, nullptr)();
        } catch (const std::exception&) {
        }
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture().isNull())
        return;
    QPainter painter(this);
    QPointF at(0, 0);
    if (placing_ == Placing::Centred) {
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
    const bool click = isLeftClickRelease(this, event, pressed_);
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace mrkuz::ui
