#include "MainForm.h"

#include "Accessibility.h"
#include "Announcer.h"
#include "AudioGuide.h"
#include "Fonts.h"
#include "IdleWork.h"
#include "Keys.h"
#include "KeysDialog.h"
#include "Picture.h"
#include "SceneView.h"
#include "ShownRemarks.h"
#include "SpokenStatus.h"
#include "StatusPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <utility>

namespace mrkuz::ui {

namespace {
constexpr int kWalkingTickMs = 100;
constexpr int kClockTickMs = 1000;
constexpr int kOpeningRemarkDelayMs = 500;
QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(prepared(QStringLiteral(":/art/icon/mrkuz.svg"), {size, size}, 1.0));
    return icon;
}
} // namespace

TMainForm::TMainForm(CuePlayer& sound, ErrorReporter& errors, std::string soundDir, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      game_(sound, std::move(soundDir)), mirrored_(game_.state()), errors_(errors),
      pictures_(qApp->devicePixelRatio()) {
    pictures_.unpackAhead(picturesShownIn(game_.state(), pictures_));
    installAccessibility();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Mr Kuz"));
    setWindowIcon(programIcon());
    setFont(windowFont());
    setFocusPolicy(Qt::StrongFocus);

    auto* client = new QWidget(this);
    client->setFixedSize(kClientSize);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    client->setFocusPolicy(Qt::NoFocus);
    // The controls draw what the window last showed, which mirror() brings
    // up to date after every event.
    scene_ = new SceneView(mirrored_, pictures_, client);
    scene_->move(0, 0);
    panel1_ = new StatusPanel(mirrored_, pictures_, client);
    panel1_->move(0, kSceneSize.height());
    spoken_ = std::make_unique<SpokenStatus>(panel1_, pictures_, game_.state());
    setCentralWidget(client);

    buildMenus();
    showCaptions();
    preparePictures();

    const auto openContextMenu = [this](QPoint at) { openContextMenuAt(at); };
    connect(scene_, &SceneView::contextMenuWanted, popupMenu1_, openContextMenu);
    connect(panel1_, &StatusPanel::contextMenuWanted, popupMenu1_, openContextMenu);
    connect(panel1_->startLabel(), &StartLabel::clicked, this, &TMainForm::Label1Click);

    // Both timers run from the moment the window exists.
    timerFazy_.setSingleShot(true);
    timerFazy_.setInterval(kWalkingTickMs);
    connect(&timerFazy_, &QTimer::timeout, this, &TMainForm::TimerFazyTimer);
    timer1_.setInterval(kClockTickMs);
    connect(&timer1_, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    timer1_.start();
    mirror();

    // The window itself takes the keys until the player tabs to START.
    setFocus();
    holdSize(QSize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height()));
    move(kWindowPlace);
    prepareViewsAndKeys();
    showCaptions();
}

TMainForm::~TMainForm() = default;

void TMainForm::buildGuideMenu(QMenu* menu) {
    // Each item says what it did when the player turns it on or off, in the
    // language chosen then; the captions come from kCaptions.
    const auto addSwitch = [this, menu](const char* name, const char* onSaid, const char* offSaid) {
        QAction* item = menu->addAction(QString());
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, onSaid, offSaid](bool on) {
            showGuide();
            emit guideChanged();
            tell(tr(on ? onSaid : offSaid));
        });
        return item;
    };
    audioGuideAction_ =
        addSwitch("DzwiekiOrientacyjne", QT_TR_NOOP("Dźwięki orientacyjne włączone"),
                  QT_TR_NOOP("Dźwięki orientacyjne wyłączone"));
    beaconAction_ = addSwitch("SygnalCelu", QT_TR_NOOP("Sygnał celu włączony"),
                              QT_TR_NOOP("Sygnał celu wyłączony"));
    showGuide();
}

void TMainForm::setGuidePlayer(GuidePlayer& player) {
    guide_ = std::make_unique<AudioGuide>(player, game_.state());
    showGuide();
}

void TMainForm::setAudioGuide(bool on) {
    audioGuideAction_->setChecked(on);
    showGuide();
}

void TMainForm::setBeacon(bool on) {
    beaconAction_->setChecked(on);
    showGuide();
}

void TMainForm::showGuide() {
    // The beacon is part of the guide: offered while the guide is on.
    beaconAction_->setEnabled(audioGuideAction_->isChecked());
    if (!guide_)
        return;
    guide_->setOn(audioGuideAction_->isChecked());
    guide_->setBeacon(beaconAction_->isChecked());
    guide_->setPaused(paused_);
}

void TMainForm::tell(const QString& what) {
    spoken_->announcer()->say(what);
}

void TMainForm::buildMenus() {
    // The captions come from kCaptions (showCaptions()).
    QMenu* gra1 = menuBar()->addMenu(QString());
    gra1->setObjectName(QStringLiteral("Gra1"));
    QAction* start1 = gra1->addAction(QString(), this, &TMainForm::Label1Click);
    start1->setObjectName(QStringLiteral("Start1"));
    soundControl_.addMenuItems(gra1);
    connect(&soundControl_, &SoundControl::soundChanged, this, &TMainForm::soundChanged);
    connect(&soundControl_, &SoundControl::chosen, this, &TMainForm::tell);
    buildGuideMenu(gra1);
    gra1->addSeparator()->setObjectName(QStringLiteral("Zakocz1"));
    gra1->addAction(QString(), this, &TMainForm::Zakocz2Click)
        ->setObjectName(QStringLiteral("Zakocz2"));

    QMenu* pomoc1 = menuBar()->addMenu(QString());
    pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    pomoc1->addAction(QString(), this, &TMainForm::Pomoc2Click)
        ->setObjectName(QStringLiteral("Pomoc2"));
    pomoc1->addAction(QString(), this, &TMainForm::showKeys)
        ->setObjectName(QStringLiteral("Klawisze1"));
    pomoc1->addAction(QString(), this, &TMainForm::Oprogramie1Click)
        ->setObjectName(QStringLiteral("Oprogramie1"));

    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    popupMenu1_->addAction(QString(), this, &TMainForm::Label1Click)
        ->setObjectName(QStringLiteral("Start2"));
    popupMenu1_->addSeparator()->setObjectName(QStringLiteral("N1"));
    use_ = popupMenu1_->addAction(QString(), this, &TMainForm::UseClick);
    use_->setObjectName(QStringLiteral("Use"));
    popupMenu1_->addSeparator()->setObjectName(QStringLiteral("N3"));
    popupMenu1_->addAction(QString(), this, &TMainForm::Pomoc2Click)
        ->setObjectName(QStringLiteral("Pomoc3"));
    popupMenu1_->addSeparator()->setObjectName(QStringLiteral("N4"));
    popupMenu1_->addAction(QString(), this, &TMainForm::Zakocz2Click)
        ->setObjectName(QStringLiteral("N2"));
}

// Every picture the window can show is rasterised once, before it is needed:
// those of the first frame as it is painted, the others right after it, one
// per turn of the event loop, so that showing a frame or an item later only
// copies pixels.
// The endings' pictures wait until they are likely next (see mirror()).
void TMainForm::preparePictures() {
    for (const auto& [picture, size] : picturesOfTheWindow(pictures_)) {
        if (preparedWhenLikely(picture))
            putOff_.emplace_back(picture, size);
        else
            preparePicture(picture, size);
    }
}

void TMainForm::preparePicture(Obj picture, QSize size) {
    idle::later([form = QPointer<TMainForm>(this), picture, size] {
        if (form)
            form->pictures_.prepare(picture, size);
    });
}

void TMainForm::setDialogs(std::function<void()> showDescription, std::function<void()> showAbout) {
    showDescription_ = std::move(showDescription);
    showAbout_ = std::move(showAbout);
}

// Runs one handler of the rules, shows the state it leaves, and reports an
// error that escaped it in the error box.
template <class Handler> void TMainForm::handle(Handler&& handler) {
    QString error;
    bool failed = false;
    try {
        handler();
    } catch (const std::exception& e) {
        failed = true;
        error = QString::fromUtf8(e.what());
    }
    mirror();
    if (failed)
        report(error);
}

void TMainForm::report(const QString& message) {
    // The box is modal, so keys and clicks cannot reach the game while it is
    // open; a second box can never pile up on the first.
    if (errorBoxOpen_)
        return;
    errorBoxOpen_ = true;
    errors_.report(message);
    errorBoxOpen_ = false;
    // The clock kept time while the box was up: the seconds that passed
    // meanwhile are taken off now, one tick each. A tick that fails again
    // shows its box from here, and the loop goes on after it.
    if (catchingUp_)
        return;
    catchingUp_ = true;
    while (ticksWhileBoxOpen_ > 0) {
        --ticksWhileBoxOpen_;
        handle([this] { game_.Timer1Timer(); });
    }
    catchingUp_ = false;
}

void TMainForm::mirror() {
    const GameState& now = game_.state();
    std::erase_if(putOff_, [&](const std::pair<Obj, QSize>& p) {
        if (!likelyNext(p.first, now))
            return false;
        preparePicture(p.first, p.second);
        return true;
    });
    // The controls draw mirrored_, so it holds the new state before any of
    // them hears of a change: a control may be drawn at once, in the middle
    // of this (a progress bar repaints itself as its value is set, and with
    // it every part of the window marked so far), and must then draw what is
    // marked as it is now, not as it was.
    const GameState before = std::exchange(mirrored_, now);
    scene_->showChanges(now);
    panel1_->showChanges(before, now);
    spoken_->showChanges(before, now);
    if (guide_)
        guide_->showChanges(before, now, std::exchange(stepKey_, 0));
    use_->setEnabled(now.useEnabled);
    // Arming an armed timer changes nothing: its tick stays due when it was.
    if (paused_) {
        // A paused game keeps its walking timer stopped with the time it had left.
    } else if (now.walkArmed && !timerFazy_.isActive())
        timerFazy_.start();
    else if (!now.walkArmed)
        timerFazy_.stop();
}

void TMainForm::Label1Click() {
    // START ends a pause and begins anew, however it is given.
    setPaused(false);
    spoken_->expect(SpokenStatus::Cause::Start);
    handle([this] { game_.Label1Click(); });
}

void TMainForm::UseClick() {
    if (use_->isEnabled() && !paused_) {
        spoken_->expect(SpokenStatus::Cause::Step, key::kSpace);
        stepKey_ = key::kSpace;
        handle([this] { game_.UseClick(); });
    }
}

void TMainForm::Zakocz2Click() {
    QApplication::quit();
}

void TMainForm::Pomoc2Click() {
    if (showDescription_)
        showDescription_();
}

void TMainForm::showKeys() {
    if (!keysDialog_)
        keysDialog_ = new KeysDialog(this);
    keysDialog_->show();
    keysDialog_->raise();
    keysDialog_->activateWindow();
}

void TMainForm::Oprogramie1Click() {
    if (showAbout_)
        showAbout_();
}

void TMainForm::Timer1Timer() {
    if (errorBoxOpen_) {
        ++ticksWhileBoxOpen_; // runs once the box is closed
        return;
    }
    spoken_->expect(SpokenStatus::Cause::Clock);
    handle([this] { game_.Timer1Timer(); });
}

void TMainForm::TimerFazyTimer() {
    handle([this] { game_.TimerFazyTimer(); });
}

ShownControl TMainForm::shownControl(Obj obj) const {
    if (auto shown = scene_->shownControl(obj))
        return *shown;
    return panel1_->shownControl(obj).value_or(ShownControl{});
}

int TMainForm::outerWidth() const {
    return outerWidthOverride_.value_or(outerWidthAtFullSize());
}

void TMainForm::activate() {
    handle([this] { game_.FormActivate(outerWidth()); });
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        activate();
        // A screen reader hears the opening remark once the window is its
        // focus, after it has named the window.
        if (!std::exchange(focusedOnce_, true) && QAccessible::isActive())
            QTimer::singleShot(kOpeningRemarkDelayMs, this, [this] {
                // Unless a remark of the game has already taken its place.
                if (game_.state().remarks == 0)
                    tell(shownRemark(game_.state().statusText));
            });
    }
    return QMainWindow::event(event);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Showing the window activates it, so the game has its width before the
    // first key. A window system that activates it later (or a window
    // manager that frames it) runs the handler again with the real width;
    // one that never does (no window manager at all) still leaves a game
    // that walks.
    if (!std::exchange(shownOnce_, true)) {
        activate();
        // On another screen the sizes that fit are others.
        if (windowHandle())
            connect(windowHandle(), &QWindow::screenChanged, this,
                    [this] { QTimer::singleShot(0, this, &TMainForm::refit); });
        refit();
    }
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    // Every press counts, the system's repeats of a held key included; the
    // modifiers are never looked at. Only the view's own combinations
    // (Ctrl with +, = or -) are taken out first.
    altAlone_ = event->key() == Qt::Key_Alt && !event->isAutoRepeat();
    if (takeViewKey(*event) || takeFullScreenKey(*event) || paused_)
        return;
    const int code = virtualKeyOf(event->key());
    if (std::find(key::kGameKeys.begin(), key::kGameKeys.end(), code) != key::kGameKeys.end()) {
        spoken_->expect(SpokenStatus::Cause::Step, code);
        stepKey_ = code;
    }
    handle([this, code] { game_.FormKeyDown(code); });
    // T, E, G and C, which the rules pass over, ask the screen reader for the
    // time left, the hero's load, his place and what to do next.
    if (!event->isAutoRepeat())
        spoken_->answer(code, game_.state());
}

void TMainForm::keyReleaseEvent(QKeyEvent* event) {
    // X11 sends a release before each repeated press of a held key; only the
    // real release of the key counts, so a held key walks without showing the
    // standing frame between steps.
    if (event->isAutoRepeat())
        return;
    // Alt pressed and let go alone shows the menus in full screen.
    if (event->key() == Qt::Key_Alt && std::exchange(altAlone_, false) && fullScreenView())
        showMenusInFullScreen();
    if (paused_)
        return;
    const int code = virtualKeyOf(event->key());
    handle([this, code] { game_.FormKeyUp(code); });
}

void TMainForm::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}

} // namespace mrkuz::ui
