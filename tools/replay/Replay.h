#pragma once

#include "CuePlayer.h"
#include "Game.h"
#include "Script.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace mrkuz::replay {

// A cue player without sound: it notes every cue asked for, and refuses the
// cues the script has marked as failing, as a missing file would.
class ScriptedCuePlayer final : public CuePlayer {
public:
    void open(std::string_view soundDir, Cue cue) override;
    void play() override {}

    void setFailing(std::optional<Cue> cue, bool failing);
    bool anyFailing() const { return failing_.any(); }
    std::vector<Cue> takeAskedFor();

private:
    CueSet failing_;
    std::vector<Cue> asked_;
};

// What a script is played on: the rules alone, or the real main window.
// Either way the game starts as it does once its event loop has started.
class Target {
public:
    virtual ~Target() = default;

    // Plays one event; a cue that cannot be played ends its handler and
    // counts one error box.
    virtual void play(const Event& event) = 0;
    // The outer width of the main window that the next activation takes.
    virtual void setOuterWidth(int width) = 0;
    // The game's state as it is shown.
    virtual GameState shown() const = 0;
    // Error boxes shown since the start.
    virtual int errors() const = 0;

    ScriptedCuePlayer& cues() { return cues_; }

private:
    ScriptedCuePlayer cues_;
};

// The rules alone, as the main window hands them its events.
class RulesTarget final : public Target {
public:
    explicit RulesTarget(std::string soundDir = "SOUND/");

    void play(const Event& event) override;
    void setOuterWidth(int width) override { outerWidth_ = width; }
    GameState shown() const override { return game_.state(); }
    int errors() const override { return errors_; }

    const Game& game() const { return game_; }

private:
    Game game_;
    int outerWidth_ = kUsualOuterWidth;
    int errors_ = 0;
};

// Runs one command on `target`, writing a dump to `out`.
void run(Target& target, const Command& command, std::ostream& out);

// The state as one line of JSON, with the cues asked for since the previous
// dump and the error boxes since the start.
std::string dumpLine(const GameState& shown, const std::vector<Cue>& cues, int errors);

// Reads a script from `in`, runs it on `target` and writes dumps to `out`.
// A bad line ("line N: reason") or a failed read or write is reported on
// `err`; the result is the exit status: 0, or 2 after an error.
int runScript(std::istream& in, std::ostream& out, std::ostream& err, Target& target);
int runScript(std::istream& in, std::ostream& out, std::ostream& err);

} // namespace mrkuz::replay
