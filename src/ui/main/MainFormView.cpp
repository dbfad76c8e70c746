// The main window's additions for the modern desktop: sizes and full screen,
// pause, and keyboard shortcuts. None of them is on unless the player asks
// for it; at 100 % the window is exactly the one of the game.
#include "MainForm.h"
#include "PauseOverlay.h"
#include "SceneView.h"
#include "StatusPanel.h"
#include "ViewScale.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <iterator>

namespace mrkuz::ui {

namespace {
constexpr int kPercents[] = {100, 150, 200, 300};
constexpr int kClockTickMs = 1000;
constexpr int kWalkingTickMs = 100;

QAction* actionNamed(const QWidget& window, const char* name) {
    return window.findChild<QAction*>(QLatin1String(name));
}

// The platform's standard keys of an action with the extra ones, each once
// (two equal shortcuts of one action would make the key ambiguous).
QList<QKeySequence> withoutRepeats(const QList<QKeySequence>& keys) {
    QList<QKeySequence> once;
    for (const QKeySequence& key : keys)
        if (!key.isEmpty() && !once.contains(key))
            once << key;
    return once;
}

bool offered(int percent) {
    return std::find(std::begin(kPercents), std::end(kPercents), percent) != std::end(kPercents);
}
} // namespace

void TMainForm::prepareViewsAndKeys() {
    client_ = centralWidget();
    askedPlace_ = kWindowPlace;

    pauseOverlay_ = new PauseOverlay(client_);
    pauseOverlay_->setGeometry(QRect(QPoint(0, 0), kClientSize));

    // A timer resumed with the time it had left goes back to its own interval
    // after that first tick.
    connect(&timer1_, &QTimer::timeout, this, [this] {
        if (timer1_.interval() != kClockTickMs)
            timer1_.setInterval(kClockTickMs);
    });
    connect(&timerFazy_, &QTimer::timeout, this, [this] {
        if (timerFazy_.interval() != kWalkingTickMs)
            timerFazy_.setInterval(kWalkingTickMs);
    });

    // Pause sits in the game menu right after Start, the other items keep
    // their order and captions; shortcuts only add to them.
    auto* gra1 = findChild<QMenu*>(QStringLiteral("Gra1"));
    pauseAction_ = new QAction(this);
    pauseAction_->setObjectName(QStringLiteral("Pauza"));
    pauseAction_->setCheckable(true);
    pauseAction_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    connect(pauseAction_, &QAction::triggered, this, [this](bool on) { setPaused(on); });
    if (QAction* start1 = actionNamed(*this, "Start1"); gra1 && start1) {
        const QList<QAction*> items = gra1->actions();
        const qsizetype next = items.indexOf(start1) + 1;
        gra1->insertAction(next < items.size() ? items[next] : nullptr, pauseAction_);
    }
    if (QAction* start1 = actionNamed(*this, "Start1"))
        start1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
    if (QAction* quit = actionNamed(*this, "Zakocz2"))
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    if (QAction* help = actionNamed(*this, "Pomoc2"))
        help->setShortcut(QKeySequence(Qt::Key_F1));

    // The context menu from the keyboard opens at the hero.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("ContextMenuKey"));
    menuKey->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menuKey, &QAction::triggered, this, &TMainForm::openContextMenuAtHero);
    addAction(menuKey);

    buildViewMenu();
}

void TMainForm::buildViewMenu() {
    auto* widok = new QMenu(this); // captioned by showCaptions()
    widok->setObjectName(QStringLiteral("Widok1"));
    if (auto* pomoc1 = findChild<QMenu*>(QStringLiteral("Pomoc1")))
        menuBar()->insertMenu(pomoc1->menuAction(), widok);
    else
        menuBar()->addMenu(widok);

    sizes_ = new QActionGroup(this);
    for (int percent : kPercents) {
        QAction* size = widok->addAction(QStringLiteral("%1 %").arg(percent));
        size->setObjectName(QStringLiteral("Widok%1").arg(percent));
        size->setCheckable(true);
        size->setChecked(percent == viewPercent_);
        size->setData(percent);
        sizes_->addAction(size);
        connect(size, &QAction::triggered, this, [this, percent] { choosePercent(percent); });
    }
    actionNamed(*this, "Widok100")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    widok->addSeparator();
    // The keys that make the game larger or smaller come in several forms
    // (Ctrl++, Ctrl+=, the keypad's + and -), some of which one key press can
    // give at once; they are read from the key press itself (takeViewKey) so
    // that no two of them clash, and the menu shows the usual one.
    QAction* larger = widok->addAction(QString());
    larger->setObjectName(QStringLiteral("Powieksz"));
    connect(larger, &QAction::triggered, this, [this] { stepPercent(+1); });
    QAction* smaller = widok->addAction(QString());
    smaller->setObjectName(QStringLiteral("Pomniejsz"));
    connect(smaller, &QAction::triggered, this, [this] { stepPercent(-1); });
    widok->addSeparator();
    fullScreenAction_ = widok->addAction(QString());
    fullScreenAction_->setObjectName(QStringLiteral("PelnyEkran"));
    fullScreenAction_->setCheckable(true);
    fullScreenAction_->setShortcuts(
        withoutRepeats({QKeySequence(QKeySequence::FullScreen), QKeySequence(Qt::Key_F11)}));
    connect(fullScreenAction_, &QAction::triggered, this, [this](bool on) {
        setFullScreenView(on);
        emit viewChanged();
    });
    widok->addSeparator();
    buildLanguageMenu(widok);
    // What fits is judged when the menu opens, on the screen the window is on.
    connect(widok, &QMenu::aboutToShow, this, &TMainForm::offerFittingSizes);
    offerFittingSizes();
}

// ------------------------------------------------------------------- sizes

qreal TMainForm::viewScale() const {
    return view_ ? view_->scale() : 1.0;
}

bool TMainForm::viewFits(int percent) const {
    if (percent <= 100)
        return true;
    const QScreen* where = screen();
    if (!where)
        return false;
    // The frame the window system puts around the window, as it is now.
    const QSize frame = isFullScreen() ? QSize(windowFrameWidth_, windowFrameWidth_)
                                       : frameGeometry().size() - geometry().size();
    const qreal scale = scaleOf(percent);
    const QSize outer(qCeil(kClientSize.width() * scale) + frame.width(),
                      qCeil(kClientSize.height() * scale) + menuBar()->sizeHint().height() +
                          frame.height());
    const QSize free = where->availableGeometry().size();
    return outer.width() <= free.width() && outer.height() <= free.height();
}

void TMainForm::offerFittingSizes() {
    if (!sizes_)
        return;
    for (QAction* size : sizes_->actions()) {
        size->setEnabled(viewFits(size->data().toInt()));
        size->setChecked(!fullScreen_ && size->data().toInt() == viewPercent_);
    }
    if (fullScreenAction_)
        fullScreenAction_->setChecked(fullScreen_);
}

bool TMainForm::takeViewKey(const QKeyEvent& event) {
    // The game's own keys go straight through: every zoom key has Ctrl or
    // is on the keypad.
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool keypad = mods & Qt::KeypadModifier;
    if (!ctrl && !keypad)
        return false;
    // The platform's own zoom keys, then the usual forms of them.
    if (event.matches(QKeySequence::ZoomIn) || event.matches(QKeySequence::ZoomOut)) {
        stepPercent(event.matches(QKeySequence::ZoomIn) ? +1 : -1);
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (event.key() == Qt::Key_Equal && !ctrl)
            return false;
        stepPercent(+1);
        return true;
    case Qt::Key_Minus:
        stepPercent(-1);
        return true;
    default:
        return false;
    }
}

void TMainForm::setViewPercent(int percent) {
    if (!offered(percent))
        return;
    while (percent > 100 && !viewFits(percent))
        percent = *std::prev(std::find(std::begin(kPercents), std::end(kPercents), percent));
    viewPercent_ = percent;
    showView();
}

void TMainForm::choosePercent(int percent) {
    fullScreen_ = false;
    setViewPercent(percent);
    emit viewChanged();
}

void TMainForm::stepPercent(int direction) {
    if (fullScreen_)
        return;
    const auto at = std::find(std::begin(kPercents), std::end(kPercents), viewPercent_);
    const auto next = at + direction;
    if (next < std::begin(kPercents) || next >= std::end(kPercents) || !viewFits(*next))
        return;
    choosePercent(*next);
}

void TMainForm::setFullScreenView(bool on) {
    fullScreen_ = on;
    showView();
}

void TMainForm::showView() {
    const bool scaled = fullScreen_ || viewPercent_ != 100;
    if (scaled && !view_) {
        QWidget* client = takeCentralWidget();
        view_ = new ScaledView(client, this);
        connect(view_, &ScaledView::scaleChanged, this, &TMainForm::showViewScale);
        setCentralWidget(view_);
        // Shown now, not at the layout's next turn: the window at its new
        // size is painted before that (an expose), and would show its plain
        // face.
        view_->show();
    } else if (!scaled && view_) {
        QWidget* client = view_->takeClient();
        setCentralWidget(client); // the view goes
        client->show();
        view_ = nullptr;
    }
    if (fullScreen_) {
        if (!isFullScreen()) {
            windowFrameWidth_ = frameGeometry().width() - geometry().width();
            placeBeforeFullScreen_ = pos();
            clientPlaceBeforeFullScreen_ = geometry().topLeft();
        }
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        view_->setMinimumSize(0, 0);
        view_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        view_->setFitting();
        if (!isFullScreen())
            setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        const bool leaving = isFullScreen() || (windowState() & Qt::WindowFullScreen);
        if (leaving)
            setWindowState(windowState() & ~Qt::WindowFullScreen);
        const qreal scale = scaleOf(viewPercent_);
        if (view_) {
            view_->setFixedSize(qRound(kClientSize.width() * scale),
                                qRound(kClientSize.height() * scale));
            view_->setFixedScale(scale);
        }
        setFixedSize(qRound(kClientSize.width() * scale),
                     qRound(kClientSize.height() * scale) + menuBar()->sizeHint().height());
        // Back where it was, not where the screen begins. The frame is not
        // back yet, so the place is given as that of the client area.
        if (leaving && clientPlaceBeforeFullScreen_)
            setGeometry(QRect(*clientPlaceBeforeFullScreen_, size()));
    }
    showViewScale(viewScale());
    offerFittingSizes();
}

// The pictures follow the scale at once, rasterised for it.
void TMainForm::showViewScale(qreal scale) {
    const qreal ratio = scale * devicePixelRatioF();
    if (!qFuzzyCompare(ratio, pictures_.devicePixelRatio())) {
        pictures_.setDevicePixelRatio(ratio);
        preparePictures();
    }
    client_->update();
    for (QWidget* child : client_->findChildren<QWidget*>())
        child->update();
}

int TMainForm::outerWidthAtFullSize() const {
    // The rules see the window as it is at 100 %: the client's own width and
    // the frame the window system puts around it.
    if (!isFullScreen())
        windowFrameWidth_ = frameGeometry().width() - geometry().width();
    return kClientSize.width() + windowFrameWidth_;
}

QPoint TMainForm::clientToGlobal(QPoint clientPoint) const {
    return view_ ? view_->clientToGlobal(clientPoint) : client_->mapToGlobal(clientPoint);
}

// -------------------------------------------------------------------- pause

void TMainForm::setPaused(bool on) {
    if (on == paused_)
        return;
    paused_ = on;
    if (on) {
        clockLeft_ = timer1_.isActive() ? std::max(0, timer1_.remainingTime()) : -1;
        walkLeft_ = timerFazy_.isActive() ? std::max(0, timerFazy_.remainingTime()) : -1;
        timer1_.stop();
        timerFazy_.stop();
        pauseOverlay_->raise();
        pauseOverlay_->show();
        popupMenu1_->hide();
    } else {
        pauseOverlay_->hide();
        if (clockLeft_ >= 0)
            timer1_.start(clockLeft_);
        if (walkLeft_ >= 0)
            timerFazy_.start(walkLeft_);
        clockLeft_ = walkLeft_ = -1;
    }
    pauseAction_->setChecked(on);
}

void TMainForm::changeEvent(QEvent* event) {
    // A game put away on the task bar waits for its player.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        setPaused(true);
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    QMainWindow::changeEvent(event);
}

// -------------------------------------------------------- the context menu

void TMainForm::openContextMenuAt(QPoint globalPos) {
    if (paused_)
        return;
    // The widgets inside the scaled view do not know where the screen shows
    // them (Qt maps only the embedded client itself through the view): the
    // menu opens where the click that asked for it was.
    if (view_ && view_->lastClick())
        globalPos = *view_->lastClick();
    popupMenu1_->popup(globalPos);
}

void TMainForm::openContextMenuAtHero() {
    if (paused_)
        return;
    const GameState& now = game_.state();
    const QPoint hero =
        scene_->geometry().topLeft() + QPoint(now.heroX, now.heroTop) + QPoint(49 / 2, 81 / 2);
    popupMenu1_->popup(clientToGlobal(hero));
}

// ------------------------------------------------------------------ place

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
    if (!place || *place == askedPlace_)
        return movedPlace_;
    return place;
}

} // namespace mrkuz::ui
