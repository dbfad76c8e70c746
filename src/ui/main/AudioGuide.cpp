/*
 * Turns the game state into positioned sounds along two separate paths. A caller hands showChanges
 * the states before and after a change, and it plays whatever the difference calls for. The beacon
 * instead runs on a single-shot timer that callFromGoal sets again after each call, reading the
 * live state each time, while the setters start or stop it through followBeacon. The player and
 * the state are held by reference, so both must outlive this object.
 */
#include "AudioGuide.h"

#include "Guidance.h"
#include "Guide.h"

#include <algorithm>

namespace mrkuz::ui {

namespace {

// Where the hero stands, from the left limit (-1) to the right one (1).
double panOf(const GameState& s) {
    // At least one unit right of the left limit, so that the division below never meets zero in a
    // very narrow window.
    const int right = std::max(walk::kLeftLimit + 1, s.WindowWidth - walk::kRightMargin);
    return std::clamp(2.0 * (s.heroX - walk::kLeftLimit) / (right - walk::kLeftLimit) - 1.0, -1.0,
                      1.0);
}

// True only on the step that enters the place, so standing or walking on inside it stays silent.
bool reached(const Place& end, const GameState& before, const GameState& now) {
    return end.holds(now.heroX, now.heroTop) && !end.holds(before.heroX, before.heroTop);
}

// The beacon: pitch by the goal's storey from the hero's, pace by the way.
constexpr double kHigherRate = 1.5;
constexpr double kLowerRate = 0.67;
constexpr int kFastestCallMs = 150;
constexpr int kMsPerStep = 40;
constexpr int kSlowestCallMs = 1500;
constexpr double kSidePan = 0.8;

} // namespace

AudioGuide::AudioGuide(GuidePlayer& player, const GameState& state, QObject* parent)
    : QObject(parent), player_(player), state_(state) {
    beaconTimer_.setSingleShot(true);
    connect(&beaconTimer_, &QTimer::timeout, this, &AudioGuide::callFromGoal);
}

void AudioGuide::setOn(bool on) {
    on_ = on;
    followBeacon();
}

void AudioGuide::setBeacon(bool on) {
    beacon_ = on;
    followBeacon();
}

void AudioGuide::setPaused(bool paused) {
    paused_ = paused;
    followBeacon();
}

// A timer already running is left alone, so repeated settings don't hurry the next call. The start
// at 0 ms makes the first call from the event loop, not from within the setter.
void AudioGuide::followBeacon() {
    const bool calling = on_ && beacon_ && !paused_;
    if (calling && !beaconTimer_.isActive())
        beaconTimer_.start(0);
    else if (!calling)
        beaconTimer_.stop();
}

std::optional<AudioGuide::Call> AudioGuide::beaconCall(const GameState& state) {
    const auto goal = nextGoal(state);
    if (!goal)
        return std::nullopt;
    const auto route = routeTo(state, *goal);
    if (!route)
        return std::nullopt;
    // The first sideways key of the route gives the side; a route without one sounds from the
    // middle.
    const auto along = std::find_if(route->begin(), route->end(),
                                    [](int k) { return k == key::kLeft || k == key::kRight; });
    const double pan = along == route->end() ? 0.0 : *along == key::kLeft ? -kSidePan : kSidePan;
    const double rate = goal->place.row < state.heroTop   ? kHigherRate
                        : goal->place.row > state.heroTop ? kLowerRate
                                                          : 1.0;
    // A route of 10 keys gives 150 + 40 * 10 = 550 ms; from 34 keys on the pause stays at 1500 ms.
    const int next = std::clamp(kFastestCallMs + kMsPerStep * static_cast<int>(route->size()),
                                kFastestCallMs, kSlowestCallMs);
    return Call{pan, rate, next};
}

void AudioGuide::callFromGoal() {
    if (!on_ || !beacon_ || paused_)
        return;
    const auto call = beaconCall(state_);
    if (call)
        player_.play(GuideSound::Beacon, call->pan, call->rate);
    // Without a goal the timer still runs on at the slowest pace, so the beacon takes up a new
    // goal by itself.
    beaconTimer_.start(call ? call->nextInMs : kSlowestCallMs);
}

void AudioGuide::showChanges(const GameState& before, const GameState& now, int key) {
    if (!on_ || !now.isShown(Obj::ImageDom) || !before.isShown(Obj::ImageDom) || gameOver(now))
        return;
    const double pan = panOf(now);
    const auto at = spotAtHand(now);
    // Also heard when Use becomes enabled at a spot where the hero already stands, whichever key,
    // or none, led to it.
    if (now.useEnabled && at && (!before.useEnabled || spotAtHand(before) != at))
        player_.play(GuideSound::Spot, pan, 1.0);
    if (key != key::kLeft && key != key::kRight)
        return;
    if (now.heroX == before.heroX && now.heroTop == before.heroTop) {
        player_.play(GuideSound::Bump, pan, 1.0);
        return;
    }
    player_.play(GuideSound::Step, pan, 1.0);
    if (reached(kStairsFoot, before, now) || reached(kStairsHead, before, now))
        player_.play(GuideSound::Stairs, pan, 1.0);
    if (kLiftShaft.contains(now.heroX) && !kLiftShaft.contains(before.heroX))
        player_.play(GuideSound::Lift, pan, 1.0);
}

} // namespace mrkuz::ui
