#include "MainForm.h"

#include "Accessibility.h"
#include "Announcer.h"
#include "AudioGuide.h"
#include "ClientView.h"
#include "Fonts.h"
#include "FullScreenMenus.h"
#include "IdleWork.h"
#include "Keys.h"
#include "KeysDialog.h"
#include "OpeningRemark.h"
#include "Overloaded.h"
#include "Picture.h"
#include "SceneView.h"
#include "ShownRemarks.h"
#include "SpokenStatus.h"
#include "StatusPanel.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace mrkuz::ui {

namespace {
// How long a window that never gets a frame (no window manager) takes to
// count as opened at its size.
constexpr int kFrameWaitMs = 1500;

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(prepared(QStringLiteral(":/art/icon/mrkuz.svg"), {size, size}, 1.0));
    return icon;
}
} // namespace

TMainForm::TMainForm(GameSession& session, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session) {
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
    // The controls draw the state the session last said, and hear of every
    // change it says (showChange()).
    PictureStore& pictures = session_.pictures();
    scene_ = new SceneView(session_.shown(), pictures, client);
    scene_->move(0, 0);
    panel1_ = new StatusPanel(session_.shown(), pictures, client);
    panel1_->move(0, kSceneSize.height());
    spoken_ = std::make_unique<SpokenStatus>(panel1_, pictures, session_.game().state());
    openingRemark_ = std::make_unique<OpeningRemark>(
        *this, [this] { return session_.game().state().remarks == 0; },
        [this] { tell(shownRemark(session_.game().state().statusText)); });
    client_ = client;
    view_ = new ClientView(client, this);
    // The scene, where the hero walks, draws itself when shown larger.
    view_->drawDirectly(scene_, scene_);
    setCentralWidget(view_);

    buildMenus();
    showCaptions();

    connect(scene_, &SceneView::contextMenuWanted, popupMenu1_,
            [this](QPointF at) { openContextMenuAt(*scene_, at); });
    connect(panel1_, &StatusPanel::contextMenuWanted, popupMenu1_,
            [this](QPointF at) { openContextMenuAt(*panel1_, at); });
    connect(panel1_->startLabel(), &StartLabel::clicked, this, &TMainForm::Label1Click);

    session_.setOuterWidth([this] { return outerWidthAtFullSize(); });
    connect(&session_, &GameSession::changed, this, &TMainForm::showChange);
    connect(&session_, &GameSession::pausedChanged, this, &TMainForm::showPause);
    showChange(session_.shown(), session_.shown(), nullptr);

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

void TMainForm::buildTimeMenu(QMenu* menu) {
    QMenu* times = menu->addMenu(QString()); // captioned by showCaptions()
    times->setObjectName(QStringLiteral("Czas1"));
    timeLimits_ = new QActionGroup(this);
    for (const int limit : kTimeLimits) {
        QAction* item = times->addAction(QString());
        item->setObjectName(QStringLiteral("Czas") + (limit == kNoTimeLimit
                                                          ? QStringLiteral("BezLimitu")
                                                          : QString::number(limit)));
        item->setCheckable(true);
        item->setChecked(limit == kGamesOwnTimeLimit);
        item->setData(limit);
        timeLimits_->addAction(item);
        connect(item, &QAction::triggered, this, [this, item, limit] {
            setTimeLimit(limit);
            emit timeLimitChanged();
            tell(tr("Czas: %1").arg(item->text().remove(QLatin1Char('&'))));
        });
    }
}

void TMainForm::setTimeLimit(int seconds) {
    if (!isTimeLimit(seconds))
        return;
    session_.setTimeLimit(seconds);
    spoken_->setTimeLimit(seconds);
    for (QAction* item : timeLimits_->actions())
        item->setChecked(item->data().toInt() == seconds);
}

void TMainForm::setGuidePlayer(GuidePlayer& player) {
    guide_ = std::make_unique<AudioGuide>(player, session_.game().state());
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
    guide_->setPaused(session_.paused());
}

void TMainForm::tell(const QString& what) {
    spoken_->announcer()->say(what);
}

void TMainForm::buildMenus() {
    // The captions come from kCaptions (showCaptions()).
    gra1_ = menuBar()->addMenu(QString());
    gra1_->setObjectName(QStringLiteral("Gra1"));
    start1_ = gra1_->addAction(QString(), this, &TMainForm::Label1Click);
    start1_->setObjectName(QStringLiteral("Start1"));
    soundControl_.addMenuItems(gra1_);
    connect(&soundControl_, &SoundControl::soundChanged, this, &TMainForm::soundChanged);
    connect(&soundControl_, &SoundControl::chosen, this, &TMainForm::tell);
    buildGuideMenu(gra1_);
    buildTimeMenu(gra1_);
    gra1_->addSeparator()->setObjectName(QStringLiteral("Zakocz1"));
    quit_ = gra1_->addAction(QString(), this, &TMainForm::Zakocz2Click);
    quit_->setObjectName(QStringLiteral("Zakocz2"));

    pomoc1_ = menuBar()->addMenu(QString());
    pomoc1_->setObjectName(QStringLiteral("Pomoc1"));
    help_ = pomoc1_->addAction(QString(), this, &TMainForm::Pomoc2Click);
    help_->setObjectName(QStringLiteral("Pomoc2"));
    pomoc1_->addAction(QString(), this, &TMainForm::showKeys)
        ->setObjectName(QStringLiteral("Klawisze1"));
    pomoc1_->addAction(QString(), this, &TMainForm::Oprogramie1Click)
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

void TMainForm::setDialogs(std::function<void()> showDescription, std::function<void()> showAbout) {
    showDescription_ = std::move(showDescription);
    showAbout_ = std::move(showAbout);
}

// Shows the change the session says, and lets the speech and the sounds to
// walk by know what brought it: a step (an arrow, Space or Use), START, or
// the clock.
void TMainForm::showChange(const GameState& before, const GameState& now, const Event* cause) {
    int stepKey = 0;
    auto watched = EndingWatch::Cause::Other;
    if (cause)
        std::visit(Overloaded{
                       [&](const event::KeyDown& k) {
                           if (std::find(key::kGameKeys.begin(), key::kGameKeys.end(), k.key) !=
                               key::kGameKeys.end()) {
                               spoken_->expect(SpokenStatus::Cause::Step, k.key);
                               stepKey = k.key;
                               watched = EndingWatch::Cause::Step;
                           }
                       },
                       [&](const event::Use&) {
                           spoken_->expect(SpokenStatus::Cause::Step, key::kSpace);
                           stepKey = key::kSpace;
                           watched = EndingWatch::Cause::Step;
                       },
                       [&](const event::Start&) {
                           spoken_->expect(SpokenStatus::Cause::Start);
                           watched = EndingWatch::Cause::Start;
                       },
                       [&](const event::ClockTick&) {
                           spoken_->expect(SpokenStatus::Cause::Clock);
                           watched = EndingWatch::Cause::Clock;
                       },
                       [](const auto&) {},
                   },
                   *cause);
    if (const auto ending = endings_.showChange(before, now, watched)) {
        showingChange_ = true;
        emit gameEnded(*ending, now.timeLeft);
        showingChange_ = false;
    }
    scene_->showChanges(before, now);
    panel1_->showChanges(before, now);
    spoken_->showChanges(before, now);
    if (guide_)
        guide_->showChanges(before, now, stepKey);
    use_->setEnabled(now.useEnabled);
    // Last: a new time left is drawn at once, and with it the whole change.
    panel1_->showTimeLeft(now);
}

void TMainForm::Label1Click() {
    session_.apply(event::Start{});
}

void TMainForm::UseClick() {
    // The item acts only while it is enabled.
    if (use_->isEnabled())
        session_.apply(event::Use{});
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

void TMainForm::offerResults(std::function<void()> show) {
    if (!results_) {
        results_ = new QAction(this);
        results_->setObjectName(QStringLiteral("Wyniki1"));
        results_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
        gra1_->insertAction(findChild<QAction*>(QStringLiteral("Zakocz1")), results_);
        addAction(results_); // the key works with the menu bar hidden too
        connect(results_, &QAction::triggered, this, [this] {
            if (showResults_)
                showResults_();
        });
        showCaptions();
    }
    showResults_ = std::move(show);
}

void TMainForm::leaveGame() {
    if (const auto ending = endings_.leave())
        emit gameEnded(*ending, session_.shown().timeLeft);
}

void TMainForm::showRecord(int secondsLeft) {
    panel1_->showRecord(secondsLeft);
    const QString said = StatusPanel::recordText(secondsLeft);
    // After the ending's own words, in the same utterance.
    if (showingChange_)
        spoken_->sayAfterNext(said);
    else
        tell(said);
}

void TMainForm::Oprogramie1Click() {
    if (showAbout_)
        showAbout_();
}

ShownControl TMainForm::shownControl(Obj obj) const {
    if (auto shown = scene_->shownControl(obj))
        return *shown;
    return panel1_->shownControl(obj).value_or(ShownControl{});
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        session_.apply(event::Activate{});
        openingRemark_->windowActivated();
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
        session_.apply(event::Activate{});
        // On another screen the sizes that fit are others.
        if (windowHandle())
            connect(windowHandle(), &QWindow::screenChanged, this,
                    [this] { QTimer::singleShot(0, this, &TMainForm::refit); });
        refit();
        QTimer::singleShot(kFrameWaitMs, this, &TMainForm::settleOpening);
    }
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    // Every press counts, the system's repeats of a held key included; the
    // modifiers are never looked at. Only the view's own combinations
    // (Ctrl with +, = or -) are taken out first.
    altAlone_ = event->key() == Qt::Key_Alt && !event->isAutoRepeat();
    if (takeViewKey(*event) || takeFullScreenKey(*event))
        return;
    const int code = virtualKeyOf(event->key());
    // T, E, G and C, which the rules pass over, ask the screen reader for the
    // time left, the hero's load, his place and what to do next; they answer
    // in a pause too, which takes no key of the game.
    const bool taken = session_.apply(event::KeyDown{code});
    if ((taken || session_.paused()) && !event->isAutoRepeat())
        spoken_->answer(code, session_.game().state());
}

void TMainForm::keyReleaseEvent(QKeyEvent* event) {
    // X11 sends a release before each repeated press of a held key; only the
    // real release of the key counts, so a held key walks without showing the
    // standing frame between steps.
    if (event->isAutoRepeat())
        return;
    // Alt pressed and let go alone shows the menus in full screen.
    if (event->key() == Qt::Key_Alt && std::exchange(altAlone_, false) && fullScreenView())
        menus_->openFirst();
    session_.apply(event::KeyUp{virtualKeyOf(event->key())});
}

void TMainForm::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}

} // namespace mrkuz::ui
