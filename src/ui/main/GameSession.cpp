#include "GameSession.h"

#include "IdleWork.h"

#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <exception>

namespace mrkuz::ui {

GameSession::GameSession(CuePlayer& sound, ErrorReporter& errors, std::string soundDir,
                         QObject* parent)
    : QObject(parent), game_(sound, std::move(soundDir)), shown_(game_.state()), errors_(errors),
      pictures_(qApp->devicePixelRatio()) {
    pictures_.unpackAhead(picturesShownIn(game_.state(), pictures_));
    preparePictures();

    // Both timers run from the moment the game exists; a timer resumed with
    // the time it had left goes back to its own interval as it falls due.
    walk_.setSingleShot(true);
    walk_.setInterval(event::kWalkTickMs);
    connect(&walk_, &QTimer::timeout, this, [this] {
        walk_.setInterval(event::kWalkTickMs);
        apply(event::WalkTick{});
    });
    clock_.setInterval(event::kClockTickMs);
    connect(&clock_, &QTimer::timeout, this, [this] {
        const int step = timeBarStepMs(timeLimit_, event::kClockTickMs);
        if (clock_.interval() != step)
            clock_.setInterval(step);
        apply(event::ClockTick{});
    });
    clock_.start();
    say(nullptr);
}

GameSession::~GameSession() = default;

static_assert(kTimeBarSteps == kFullTime, "the time limits are counted in the bar's steps");

void GameSession::setTimeLimit(int seconds) {
    if (!isTimeLimit(seconds) || seconds == timeLimit_)
        return;
    timeLimit_ = seconds;
    const int step = timeBarStepMs(seconds, event::kClockTickMs);
    if (paused_) {
        // Resumed at the new pace, or not at all.
        clockLeft_ = step == 0 ? -1 : step;
        return;
    }
    if (step == 0)
        clock_.stop();
    else
        clock_.start(step);
}

bool GameSession::apply(const Event& event) {
    // START ends a pause and begins anew, however it is given.
    if (std::holds_alternative<event::Start>(event))
        setPaused(false);
    else if (paused_ && !std::holds_alternative<event::Activate>(event))
        return false;
    if (std::holds_alternative<event::ClockTick>(event) && errorBoxOpen_) {
        ++ticksWhileBoxOpen_; // runs once the box is closed
        return true;
    }
    run(event, &event);
    return true;
}

void GameSession::sayArranged() {
    say(nullptr);
}

int GameSession::outerWidth() const {
    if (widthOverride_)
        return *widthOverride_;
    return windowWidth_ ? windowWidth_() : kUsualOuterWidth;
}

// Runs one handler of the rules, says the state it leaves, and reports an
// error that escaped it in the error box.
void GameSession::run(const Event& event, const Event* cause) {
    QString error;
    bool failed = false;
    try {
        mrkuz::apply(game_, event, outerWidth());
    } catch (const std::exception& e) {
        failed = true;
        error = QString::fromUtf8(e.what());
    }
    say(cause);
    if (failed)
        report(error);
}

void GameSession::report(const QString& message) {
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
        run(event::ClockTick{}, nullptr);
    }
    catchingUp_ = false;
}

void GameSession::say(const Event* cause) {
    const GameState& now = game_.state();
    std::erase_if(putOff_, [&](const std::pair<Obj, QSize>& p) {
        if (!likelyNext(p.first, now))
            return false;
        preparePicture(p.first, p.second);
        return true;
    });
    // The window draws shown(), so it holds the new state before the window
    // hears of a change: a control may be drawn at once, in the middle of
    // it (a progress bar repaints itself as its value is set, and with it
    // every part of the window marked so far), and must then draw what is
    // marked as it is now, not as it was.
    const GameState before = std::exchange(shown_, now);
    emit changed(before, shown_, cause);
    // Arming an armed timer changes nothing: its tick stays due when it was.
    // A paused game keeps its walking timer stopped with the time it had left.
    if (paused_)
        return;
    if (now.walkArmed && !walk_.isActive())
        walk_.start();
    else if (!now.walkArmed)
        walk_.stop();
}

void GameSession::setPaused(bool on) {
    if (on == paused_)
        return;
    paused_ = on;
    if (on) {
        clockLeft_ = clock_.isActive() ? std::max(0, clock_.remainingTime()) : -1;
        walkLeft_ = walk_.isActive() ? std::max(0, walk_.remainingTime()) : -1;
        clock_.stop();
        walk_.stop();
    } else {
        if (clockLeft_ >= 0)
            clock_.start(clockLeft_);
        if (walkLeft_ >= 0)
            walk_.start(walkLeft_);
        clockLeft_ = walkLeft_ = -1;
    }
    emit pausedChanged(on);
}

void GameSession::setPictureRatio(qreal ratio) {
    if (qFuzzyCompare(ratio, pictures_.devicePixelRatio()))
        return;
    pictures_.setDevicePixelRatio(ratio);
    preparePictures();
}

// Every picture the window can show is rasterised once, before it is needed:
// those of the first frame as it is painted, the others right after it, one
// per turn of the event loop, so that showing a frame or an item later only
// copies pixels. The endings' pictures wait until they are likely next (see
// say()). Pictures read in place are drawn from where they lie: nothing is
// scheduled for them.
void GameSession::preparePictures() {
    putOff_.clear();
    if (!pictures_.preparesAhead())
        return;
    for (const auto& [picture, size] : picturesOfTheWindow(pictures_)) {
        if (preparedWhenLikely(picture))
            putOff_.emplace_back(picture, size);
        else
            preparePicture(picture, size);
    }
}

void GameSession::preparePicture(Obj picture, QSize size) {
    idle::later([session = QPointer<GameSession>(this), picture, size] {
        if (session)
            session->pictures_.prepare(picture, size);
    });
}

} // namespace mrkuz::ui
