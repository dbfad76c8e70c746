// The main window on its screen: the frame the window system gives it, its
// place kept inside the screen's free area and round full screen, a size of
// its own on Wayland, and the menus full screen shows in place of the bar.
#include "FullScreenMenus.h"
#include "MainForm.h"
#include "PointerHider.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace mrkuz::ui {

namespace {
// How long the window stays at a new place before it is kept as the player's.
constexpr int kPlaceSettlesMs = 500;
} // namespace

bool TMainForm::onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TMainForm::holdSize(QSize size) {
    setFixedSize(size);
    // A Wayland compositor may maximise any window, and ends a client whose
    // next frame has not the maximised size; the window may grow there, for
    // the moment until it fills the screen instead (changeEvent), and takes
    // its size back from any other resize (resizeEvent).
    if (onWayland())
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!onWayland() || fullScreen_ ||
        (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        return;
    if (size() != minimumSize())
        QTimer::singleShot(0, this, [this] {
            if (!fullScreen_ && !(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) &&
                size() != minimumSize())
                resize(minimumSize());
        });
}

// The whole window, its frame included, inside the free area of its screen.
// A window the game moved to fit a larger size starts again from where it
// was before, so that a smaller size takes it back there.
void TMainForm::keepOnScreen() {
    if (fullScreen_ || isFullScreen())
        return;
    const bool fitted = fittedPlace_ && placeBeforeFit_ && pos() == *fittedPlace_;
    const QPoint from = fitted ? *placeBeforeFit_ : pos();
    const QMargins frame = frameNow();
    const QRect outer(from, size().grownBy(frame));
    QScreen* where = QGuiApplication::screenAt(outer.center());
    if (!where)
        where = screen();
    if (!where)
        return;
    const QRect free = where->availableGeometry();
    QPoint place = from;
    place.setX(std::clamp(place.x(), free.left(),
                          std::max(free.left(), free.right() + 1 - outer.width())));
    place.setY(std::clamp(place.y(), free.top(),
                          std::max(free.top(), free.bottom() + 1 - outer.height())));
    if (place == from) {
        fittedPlace_.reset();
    } else {
        placeBeforeFit_ = from;
        fittedPlace_ = place;
    }
    if (place == pos())
        return;
    move(place);
    if (placeAfterFrame_)
        placeAfterFrame_ = place;
}

// Out of full screen the window system gives the window its frame back some
// moments later; then the frame's corner goes where it was before.
void TMainForm::placeAfterFrame() {
    if (!placeAfterFrame_ || fullScreen_ || isFullScreen() || !windowHandle() ||
        windowHandle()->frameMargins().isNull())
        return;
    const QPoint place = *placeAfterFrame_;
    if (frameGeometry().topLeft() != place)
        move(place);
    else
        placeAfterFrame_.reset();
    keepOnScreen();
}

// A place the window keeps for a moment is the player's, unless the game
// put it there.
void TMainForm::settlePlace() {
    if (fullScreen_ || isFullScreen() || isMinimized() || !isVisible() || placeAfterFrame_)
        return;
    const QPoint now = pos();
    if (now == fittedPlace_ || now == movedPlace_ || (!movedPlace_ && now == askedPlace_))
        return;
    movedPlace_ = now;
    fittedPlace_.reset();
    placeBeforeFit_.reset();
    emit placeChanged();
}

void TMainForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!placeSettles_) {
        placeSettles_ = new QTimer(this);
        placeSettles_->setSingleShot(true);
        placeSettles_->setInterval(kPlaceSettlesMs);
        connect(placeSettles_, &QTimer::timeout, this, &TMainForm::settlePlace);
    }
    placeSettles_->start();
    if (placeAfterFrame_)
        QTimer::singleShot(0, this, &TMainForm::placeAfterFrame);
    // Once the window has its frame, the size is judged with it.
    if (!frameSeen_ && isVisible() && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        frameSeen_ = true;
        QTimer::singleShot(0, this, [this] {
            refit();
            settleOpening();
        });
    }
}

// The size the window opened at is known once it has its frame (or, with no
// window manager to give it one, a little after it is shown).
void TMainForm::settleOpening() {
    if (!std::exchange(openingSettled_, true))
        emit openedAt(viewPercent_);
}

// -------------------------------------------------------------- full screen

bool TMainForm::pointerHidden() const {
    return pointer_ && pointer_->pointerHidden();
}

bool TMainForm::takeFullScreenKey(const QKeyEvent& event) {
    if (!fullScreen_)
        return false;
    // Escape leaves full screen (a dialog open takes its own Escape).
    if (event.key() == Qt::Key_Escape && !QApplication::activeModalWidget() &&
        !QApplication::activePopupWidget()) {
        setFullScreenView(false);
        emit viewChanged();
        tell(tr("Widok %1 %").arg(viewPercent_));
        return true;
    }
    // Alt with a menu's underlined letter opens that menu, as in a window.
    if ((event.modifiers() & Qt::AltModifier) && !event.text().isEmpty())
        for (QAction* menu : menuBar()->actions()) {
            const QString caption = menu->text();
            const qsizetype amp = caption.indexOf(QLatin1Char('&'));
            if (amp >= 0 && amp + 1 < caption.size() &&
                caption[amp + 1].toLower() == event.text().front().toLower()) {
                menus_->open(menu);
                return true;
            }
        }
    return false;
}

// ------------------------------------------------------------------ place

void TMainForm::bringForward(const QByteArray& activationToken) {
    // Qt's Wayland client hands this token to the compositor with the next
    // activation, and forgets it.
    if (onWayland() && !activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TMainForm::restorePlace(QPoint place) {
    askedPlace_ = place;
    movedPlace_ = place; // kept as the player's, even if they never move it again
    move(place);
}

std::optional<QPoint> TMainForm::movedPlace() const {
    // Only a window the player has moved has a place of its own; in full
    // screen it is the place the window had before.
    const std::optional<QPoint> place =
        fullScreen_ || isFullScreen() ? placeBeforeFullScreen_ : std::optional(pos());
    if (!place || *place == askedPlace_ || place == fittedPlace_)
        return movedPlace_;
    return place;
}

} // namespace mrkuz::ui
