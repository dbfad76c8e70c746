#pragma once

#include "ErrorBox.h"
#include "Event.h"
#include "Game.h"
#include "Pictures.h"
#include "TimeLimits.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mrkuz::ui {

// One game as the window plays it: the rules' game, its two timers, the
// pause, the error box a failed handler shows, and the pictures the states
// ahead will need. Everything reaches it as an Event (apply()), from the
// window's input, its own timers, or a driver (the replay, the screenshot
// tool, the soaks, the benchmarks); after each event it says what the state
// was and what it is now (changed()).
class GameSession : public QObject {
    Q_OBJECT
public:
    GameSession(CuePlayer& sound, ErrorReporter& errors, std::string soundDir,
                QObject* parent = nullptr);
    ~GameSession() override;

    // Hands `event` to the rules, says what changed, and shows the error
    // that escaped the handler in the error box. While paused only START
    // (which ends the pause) and the window's activation are taken; false
    // for an event not taken. A clock tick while the error box is open runs
    // once it has been closed.
    bool apply(const Event& event);

    // The state as last said: what the window shows.
    const GameState& shown() const { return shown_; }
    const Game& game() const { return game_; }
    // For arranging a scene directly (tests): a scene arranged in the game's
    // state is said with sayArranged().
    Game& game() { return game_; }
    void sayArranged();

    // A paused game takes no keys or clicks and its timers wait, each keeping
    // the time it had left.
    void setPaused(bool on);
    bool paused() const { return paused_; }

    // How long a game may last (kTimeLimits): the clock steps the time bar
    // at the game's own pace, more slowly, or (no limit) not at all. The
    // step under way starts again at the new pace.
    void setTimeLimit(int seconds);
    int timeLimit() const { return timeLimit_; }

    const QTimer& walkingTimer() const { return walk_; }
    const QTimer& clock() const { return clock_; }

    // The outer width of the window that an activation gives the rules:
    // `width`, asked at each activation (by default the usual one).
    void setOuterWidth(std::function<int()> width) { windowWidth_ = std::move(width); }
    // A width that activations take in place of the window's own (a script
    // cannot choose the frame's); nothing: the window's own.
    void setOuterWidthForActivation(std::optional<int> width) { widthOverride_ = width; }

    // The window's pictures. Every one is rasterised ahead, one per turn of
    // the event loop once it is idle, but those seen at most once a game,
    // which wait until the state makes them likely next.
    PictureStore& pictures() { return pictures_; }
    // Pictures for another ratio of screen to game pixels, made ahead anew.
    void setPictureRatio(qreal ratio);

signals:
    // The state went from `before` to `now`; `cause` is the event that did
    // it as it came (null for a clock tick that waited for the error box or
    // a scene arranged directly).
    void changed(const mrkuz::GameState& before, const mrkuz::GameState& now,
                 const mrkuz::Event* cause);
    void pausedChanged(bool paused);

private:
    void run(const Event& event, const Event* cause);
    void say(const Event* cause);
    void report(const QString& message);
    void preparePictures();
    void preparePicture(Obj picture, QSize size);
    int outerWidth() const;

    Game game_;
    GameState shown_;
    ErrorReporter& errors_;
    bool errorBoxOpen_ = false;
    bool catchingUp_ = false;
    int ticksWhileBoxOpen_ = 0;
    PictureStore pictures_;
    std::vector<std::pair<Obj, QSize>> putOff_;
    QTimer walk_;
    QTimer clock_;
    bool paused_ = false;
    int clockLeft_ = -1;
    int timeLimit_ = kGamesOwnTimeLimit;
    int walkLeft_ = -1;
    std::function<int()> windowWidth_;
    std::optional<int> widthOverride_;
};

} // namespace mrkuz::ui
