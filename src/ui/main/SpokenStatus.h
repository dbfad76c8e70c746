#pragma once

#include "Game.h"
#include "Pictures.h"
#include "TimeLimits.h"

#include <QString>
#include <vector>

namespace mrkuz::ui {

class Announcer;
class StatusPanel;
class ThingMarker;

// What screen readers hear of the game beside what they read off the
// controls: every remark as the status text shows it (a remark made again
// word for word by a step or the clock only once), the hero's new place when
// he changes storey or goes into or out of the bathroom, what a step has
// brought him to, where a new item lies, the last minute running out, the
// endings in plain words, and on demand the time left (T), what the hero
// carries (E), where he is (G) and what to do next (C).
class SpokenStatus {
public:
    // What brought the change that is shown next.
    enum class Cause {
        Other,
        Step,  // a key the rules act on: an arrow or Space
        Clock, // the clock's tick
        Start, // START
    };

    SpokenStatus(StatusPanel* statusBar, const PictureStore& pictures, const GameState& state);

    // Tells what the next showChanges() follows; `key` is the virtual key of a step.
    void expect(Cause cause, int key = 0) {
        cause_ = cause;
        key_ = key;
    }
    void showChanges(const GameState& before, const GameState& now);
    // Said after all the next showChanges() says, in the same utterance.
    void sayAfterNext(const QString& text) { after_ = text; }

    // Answers a key that asks for something; false for any other key.
    bool answer(int virtualKey, const GameState& state);

    // Names the status bar's pictures after what they show in `state`, in
    // the language chosen now.
    void mark(const GameState& state);

    // The time limit the player chose: what the time left is said in.
    void setTimeLimit(int seconds) { timeLimit_ = seconds; }

    Announcer* announcer() const { return announcer_; }
    const std::vector<ThingMarker*>& markers() const { return markers_; }

private:
    void mark(ThingMarker& marker, const GameState& state);
    QString remarkSaid(const GameState& before, const GameState& now);
    QString wallSaid(const GameState& before, const GameState& now);

    const PictureStore& pictures_;
    Cause cause_ = Cause::Other;
    int key_ = 0;
    QString lastRemark_; // the remark said last, until a step makes none
    bool bumped_ = false;
    bool ended_ = false; // by the win or the bomb: the boss after it is no news
    int timeLimit_ = kGamesOwnTimeLimit;
    QString after_;
    Announcer* announcer_;
    std::vector<ThingMarker*> markers_;
};

} // namespace mrkuz::ui
