// The main window's additions for the modern desktop: sizes and full screen,
// pause, and keyboard shortcuts. None of them is on unless the player asks
// for it; at 100 % the window is exactly the one of the game.
#include "ClientView.h"
#include "FullScreenMenus.h"
#include "MainForm.h"
#include "PauseOverlay.h"
#include "PointerHider.h"
#include "SceneView.h"
#include "StatusPanel.h"
#include "ViewSizes.h"

#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <iterator>

namespace mrkuz::ui {

namespace {
// The frame a window manager usually puts round a window, taken until the
// window has its own: a little more than most, so that the first size chosen
// fits once the real frame is there.
constexpr QMargins kUsualFrame(4, 32, 4, 4);
// How long after leaving full screen the window system may take to give
// the window its frame back.
constexpr int kFrameBackMs = 3000;

// The platform's standard keys of an action with the extra ones, each once
// (two equal shortcuts of one action would make the key ambiguous).
QList<QKeySequence> withoutRepeats(const QList<QKeySequence>& keys) {
    QList<QKeySequence> once;
    for (const QKeySequence& key : keys)
        if (!key.isEmpty() && !once.contains(key))
            once << key;
    return once;
}

} // namespace

void TMainForm::prepareViewsAndKeys() {
    askedPlace_ = kWindowPlace;
    connect(view_, &ClientView::scaleChanged, this, &TMainForm::showViewScale);

    pauseOverlay_ = new PauseOverlay(client_);
    pauseOverlay_->setGeometry(QRect(QPoint(0, 0), kClientSize));
    // The whole face of the START button, as in the status bar itself.
    pauseOverlay_->setStartArea(kBevel1.translated(panel1_->mapTo(client_, QPoint(0, 0))));
    connect(pauseOverlay_, &PauseOverlay::startClicked, this, &TMainForm::Label1Click);
    view_->drawDirectly(pauseOverlay_, pauseOverlay_);
    pointer_ = new PointerHider(this);
    knownFrame_ = kUsualFrame;

    // Pause sits in the game menu right after Start, the other items keep
    // their order and captions; shortcuts only add to them.
    pauseAction_ = new QAction(this);
    pauseAction_->setObjectName(QStringLiteral("Pauza"));
    pauseAction_->setCheckable(true);
    pauseAction_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    connect(pauseAction_, &QAction::triggered, this, [this](bool on) { session_.setPaused(on); });
    const QList<QAction*> items = gra1_->actions();
    const qsizetype next = items.indexOf(start1_) + 1;
    gra1_->insertAction(next < items.size() ? items[next] : nullptr, pauseAction_);
    start1_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    help_->setShortcut(QKeySequence(Qt::Key_F1));

    // The context menu from the keyboard opens at the hero.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("ContextMenuKey"));
    menuKey->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menuKey, &QAction::triggered, this, &TMainForm::openContextMenuAtHero);
    addAction(menuKey);

    // F10 opens the menu bar, shown for the purpose in full screen.
    auto* menusKey = new QAction(this);
    menusKey->setObjectName(QStringLiteral("MenuBarKey"));
    menusKey->setShortcut(QKeySequence(Qt::Key_F10));
    menus_ = new FullScreenMenus(
        *menuBar(), [this] { return fullScreen_; }, this);
    connect(menusKey, &QAction::triggered, menus_, &FullScreenMenus::openFirst);
    addAction(menusKey);

    buildViewMenu();
    // The menus' keys work with the menu bar hidden too (in full screen).
    for (QAction* action : findChildren<QAction*>())
        if (!action->shortcuts().isEmpty() && !actions().contains(action))
            addAction(action);
}

void TMainForm::buildViewMenu() {
    auto* widok = new QMenu(this); // captioned by showCaptions()
    widok->setObjectName(QStringLiteral("Widok1"));
    menuBar()->insertMenu(pomoc1_->menuAction(), widok);

    sizes_ = new QActionGroup(this);
    const auto addSize = [&](int percent, const QString& text, const QString& name) {
        QAction* size = widok->addAction(text);
        if (percent == 100)
            actualSize_ = size;
        size->setObjectName(name);
        size->setCheckable(true);
        size->setData(percent);
        sizes_->addAction(size);
        connect(size, &QAction::triggered, this, [this, percent] { choosePercent(percent); });
    };
    for (int percent : kMenuPercents)
        addSize(percent, QStringLiteral("%1 %").arg(percent),
                QStringLiteral("Widok%1").arg(percent));
    addSize(kLargestView, QString(),
            QStringLiteral("WidokNajwiekszy")); // captioned by showCaptions()
    actualSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    widok->addSeparator();
    // The keys that make the game larger or smaller come in several forms
    // (Ctrl++, Ctrl+=, the keypad's + and -), some of which one key press can
    // give at once; they are read from the key press itself (takeViewKey) so
    // that no two of them clash, and the menu shows the usual one.
    larger_ = widok->addAction(QString());
    larger_->setObjectName(QStringLiteral("Powieksz"));
    connect(larger_, &QAction::triggered, this, [this] { stepPercent(+1); });
    smaller_ = widok->addAction(QString());
    smaller_->setObjectName(QStringLiteral("Pomniejsz"));
    connect(smaller_, &QAction::triggered, this, [this] { stepPercent(-1); });
    widok->addSeparator();
    fullScreenAction_ = widok->addAction(QString());
    fullScreenAction_->setObjectName(QStringLiteral("PelnyEkran"));
    fullScreenAction_->setCheckable(true);
    fullScreenAction_->setShortcuts(
        withoutRepeats({QKeySequence(QKeySequence::FullScreen), QKeySequence(Qt::Key_F11)}));
    connect(fullScreenAction_, &QAction::triggered, this, [this](bool on) {
        setFullScreenView(on);
        emit viewChanged();
        tell(on ? tr("Pełny ekran") : tr("Widok %1 %").arg(viewPercent_));
    });
    widok->addSeparator();
    buildLanguageMenu(widok);
    // What fits is judged when the menu opens, on the screen the window is on.
    connect(widok, &QMenu::aboutToShow, this, &TMainForm::offerFittingSizes);
    offerFittingSizes();
}

// ------------------------------------------------------------------- sizes

qreal TMainForm::viewScale() const {
    return view_->scale();
}

QMargins TMainForm::frameNow() const {
    // The window system's frame as it is, once the window has one; a window
    // in full screen has none, and keeps the one it had.
    if (isVisible() && !isFullScreen() && windowHandle()) {
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull())
            knownFrame_ = frame;
    }
    return knownFrame_;
}

bool TMainForm::viewFits(int percent) const {
    if (percent == kLargestView)
        return true;
    return percent <= largestFittingPercent();
}

int TMainForm::largestFittingPercent() const {
    const QScreen* where = screen();
    if (!where)
        return kSmallestPercent;
    const QMargins frame = frameNow();
    const QSize free = where->availableGeometry().size().shrunkBy(frame);
    const int bar = menuBar()->sizeHint().height();
    // The largest whole percent at which the client's pixels, rounded as
    // the window rounds them, still fit: below 100 % on a screen too small
    // for the game (or one a scale factor makes so).
    int percent = qFloor(std::min(free.width() * 100.0 / kClientSize.width(),
                                  (free.height() - bar) * 100.0 / kClientSize.height()));
    percent = std::clamp(percent, kLeastFittingPercent, kLargestPercent);
    while (percent > kLeastFittingPercent &&
           (view_->clientSizeAt(scaleOf(percent)).width() > free.width() ||
            view_->clientSizeAt(scaleOf(percent)).height() + bar > free.height()))
        --percent;
    return percent;
}

int TMainForm::fittingPercent(int asked) const {
    const int largest = largestFittingPercent();
    if (asked == kLargestView || largest < kSmallestPercent)
        return largest;
    if (asked <= largest)
        return asked;
    // The largest of the steps below the size asked for that fits.
    int fits = kSmallestPercent;
    for (int step : kStepPercents)
        if (step <= largest)
            fits = step;
    return fits;
}

std::optional<int> TMainForm::nextPercent(int direction) const {
    if (fullScreen_)
        return std::nullopt;
    // The steps that fit, and then the largest size that fits.
    const int largest = largestFittingPercent();
    std::vector<int> steps;
    for (int step : kStepPercents)
        if (step <= largest)
            steps.push_back(step);
    if (steps.empty() || steps.back() < largest)
        steps.push_back(largest);
    if (direction > 0) {
        const auto next = std::upper_bound(steps.begin(), steps.end(), viewPercent_);
        if (next == steps.end())
            return std::nullopt;
        return *next == largest && !std::binary_search(std::begin(kStepPercents),
                                                       std::end(kStepPercents), largest)
                   ? kLargestView
                   : *next;
    }
    const auto below = std::lower_bound(steps.begin(), steps.end(), viewPercent_);
    if (below == steps.begin())
        return std::nullopt;
    return *std::prev(below);
}

void TMainForm::offerFittingSizes() {
    if (!sizes_)
        return;
    for (QAction* size : sizes_->actions()) {
        const int percent = size->data().toInt();
        size->setEnabled(viewFits(percent));
        size->setChecked(!fullScreen_ && percent == askedPercent_ &&
                         (percent == kLargestView || percent == viewPercent_));
    }
    if (larger_)
        larger_->setEnabled(nextPercent(+1).has_value());
    if (smaller_)
        smaller_->setEnabled(nextPercent(-1).has_value());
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
    if (!isViewSize(percent))
        return;
    askedPercent_ = percent;
    viewPercent_ = fittingPercent(percent);
    if (percent != kLargestView && viewPercent_ != percent)
        emit viewShrunk(percent, viewPercent_);
    showView();
}

// The size asked for, as far as it fits the screen the window is on now.
void TMainForm::refit() {
    if (fullScreen_ || isFullScreen())
        return;
    const int fits = fittingPercent(askedPercent_);
    if (fits != viewPercent_) {
        viewPercent_ = fits;
        if (askedPercent_ != kLargestView && fits != askedPercent_)
            emit viewShrunk(askedPercent_, fits);
        showView();
    } else {
        keepOnScreen();
    }
}

void TMainForm::choosePercent(int percent) {
    fullScreen_ = false;
    setViewPercent(percent);
    emit viewChanged();
    tell(tr("Widok %1 %").arg(viewPercent_));
}

void TMainForm::stepPercent(int direction) {
    if (const auto next = nextPercent(direction)) {
        choosePercent(*next);
        return;
    }
    // The size stays: the player hears the one it stays at.
    if (!fullScreen_)
        tell(tr("Widok %1 %").arg(viewPercent_));
}

void TMainForm::setFullScreenView(bool on) {
    fullScreen_ = on;
    showView();
}

void TMainForm::showView() {
    if (fullScreen_) {
        if (!isFullScreen()) {
            windowFrameWidth_ = frameGeometry().width() - geometry().width();
            frameNow();
            // The window's place is its frame's corner, as the player sees
            // it and as it is kept.
            if (!(windowState() & Qt::WindowFullScreen))
                placeBeforeFullScreen_ = pos();
        }
        placeAfterFrame_.reset();
        // A game in full screen shows no menu bar: Alt or F10 bring it.
        menuBar()->hide();
        pointer_->setOn(true);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        view_->setFitting();
        if (!isFullScreen())
            setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    } else {
        const bool leaving = isFullScreen() || (windowState() & Qt::WindowFullScreen);
        pointer_->setOn(false);
        menuBar()->show();
        if (leaving)
            setWindowState(windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
        if (leaving)
            viewPercent_ = fittingPercent(askedPercent_);
        const qreal scale = scaleOf(viewPercent_);
        view_->setFixedScale(scale);
        const QSize client = view_->clientSizeAt(scale);
        holdSize(QSize(client.width(), client.height() + menuBar()->sizeHint().height()));
        // Back where it was, not where the screen begins. The frame is not
        // back yet: the place is given as that of the client area inside the
        // frame it had, and given again once the frame is there.
        if (leaving && placeBeforeFullScreen_) {
            const QMargins frame = frameNow();
            setGeometry(QRect(*placeBeforeFullScreen_ + QPoint(frame.left(), frame.top()), size()));
            placeAfterFrame_ = placeBeforeFullScreen_;
            for (int ms : {250, 1000})
                QTimer::singleShot(ms, this, &TMainForm::placeAfterFrame);
            QTimer::singleShot(kFrameBackMs, this, [this] { placeAfterFrame_.reset(); });
        }
        keepOnScreen();
    }
    showViewScale(viewScale());
    offerFittingSizes();
}

// The pictures follow the scale at once, rasterised for it.
void TMainForm::showViewScale(qreal scale) {
    session_.setPictureRatio(scale * devicePixelRatioF());
    client_->update();
    for (QWidget* child : client_->findChildren<QWidget*>())
        child->update();
    // (Shown larger, these two are not the client's.)
    scene_->update();
    pauseOverlay_->update();
}

int TMainForm::outerWidthAtFullSize() const {
    // The rules see the window as it is at 100 %: the client's own width and
    // the frame the window system puts around it.
    if (!isFullScreen())
        windowFrameWidth_ = frameGeometry().width() - geometry().width();
    return kClientSize.width() + windowFrameWidth_;
}

// -------------------------------------------------------------------- pause

// The session's pause, as the window shows it.
void TMainForm::showPause(bool on) {
    if (on) {
        pauseOverlay_->raise();
        pauseOverlay_->show();
        popupMenu1_->hide();
    } else {
        pauseOverlay_->hide();
    }
    pauseAction_->setChecked(on);
    showGuide();
    tell(on ? PauseOverlay::title() + QStringLiteral(". ") + PauseOverlay::hint()
            : tr("Gra wznowiona"));
}

void TMainForm::changeEvent(QEvent* event) {
    // A game put away on the task bar waits for its player.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        session_.setPaused(true);
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    // The window has a size of its own: maximised, it fills the screen as
    // full screen does, which the window system asking for it may not know.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) &&
        !(windowState() & Qt::WindowMinimized)) {
        QTimer::singleShot(0, this, [this] {
            if (!(windowState() & Qt::WindowMaximized))
                return;
            setFullScreenView(true);
            emit viewChanged();
            tell(tr("Pełny ekran"));
        });
    }
    QMainWindow::changeEvent(event);
}

// -------------------------------------------------------- the context menu

void TMainForm::openContextMenuAt(const QWidget& inside, QPointF at) {
    if (session_.paused())
        return;
    popupMenu1_->popup(view_->toGlobal(inside, at));
}

void TMainForm::openContextMenuAtHero() {
    if (session_.paused())
        return;
    const GameState& now = session_.game().state();
    const QPoint hero =
        scene_->geometry().topLeft() + QRect(QPoint(now.heroX, now.heroTop), kHeroBox).center();
    openContextMenuAt(*client_, hero);
}

} // namespace mrkuz::ui
