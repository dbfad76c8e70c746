#pragma once

#include "Game.h"
#include "GuideSound.h"

#include <QObject>
#include <QTimer>

namespace mrkuz::ui {

// Whoever plays the sounds to walk by: over the cues, placed left or right.
class GuidePlayer {
public:
    virtual ~GuidePlayer() = default;
    // `pan` from -1 (left) to 1 (right); `rate` 1 as recorded, above it
    // higher and shorter.
    virtual void play(GuideSound sound, double pan, double rate) = 0;
};

// The sounds to walk by ("Dźwięki orientacyjne", off unless the player asks):
// a sound at the stairs, the lift and each hotspot as the hero reaches it, a
// knock at a wall, his steps placed left or right by where he is, and, if
// asked for too, a beacon that calls from the goal: from its side, faster as
// he nears it, higher for a goal upstairs and lower for one downstairs.
class AudioGuide : public QObject {
    Q_OBJECT
public:
    AudioGuide(GuidePlayer& player, const GameState& state, QObject* parent = nullptr);

    void setOn(bool on);
    bool on() const { return on_; }
    void setBeacon(bool on);
    bool beacon() const { return beacon_; }
    // The game is paused: the beacon waits.
    void setPaused(bool paused);

    // After a step (an arrow key, `key` its code) or anything else
    // (`key` 0): plays what the change calls for.
    void showChanges(const GameState& before, const GameState& now, int key);

    // The beacon's next call: its pan, rate and the time to the one after;
    // nothing when there is no goal to call from.
    struct Call {
        double pan;
        double rate;
        int nextInMs;
    };
    static std::optional<Call> beaconCall(const GameState& state);

private:
    void callFromGoal();
    void followBeacon();

    GuidePlayer& player_;
    const GameState& state_;
    QTimer beaconTimer_;
    bool on_ = false;
    bool beacon_ = false;
    bool paused_ = false;
};

} // namespace mrkuz::ui
