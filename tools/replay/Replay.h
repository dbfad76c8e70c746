#pragma once

#include "CuePlayer.h"
#include "Game.h"
#include "Script.h"

#include <array>
#include <iosfwd>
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
    std::vector<Cue> takeAskedFor();

private:
    CueSet failing_;
    std::vector<Cue> asked_;
};

// Plays a script against the game rules, as the main window would receive
// the same events once its event loop has started.
class Replay {
public:
    static constexpr int kDefaultOuterWidth = 751; // 745 client + a 3-pixel frame each side

    explicit Replay(std::string soundDir = "SOUND/");

    void run(const Command& command, std::ostream& out);
    const Game& game() const { return game_; }
    int errors() const { return errors_; }

    // The state as one line of JSON; the cues listed are those asked for
    // since the previous dump.
    std::string dump();

private:
    template <class Handler> void guarded(Handler&& handler);

    ScriptedCuePlayer player_;
    Game game_;
    int outerWidth_ = kDefaultOuterWidth;
    int errors_ = 0;
};

// Reads a script from `in`, runs it and writes dumps to `out`. A bad line is
// reported on `err` as "line N: reason"; the result is the exit status.
int runScript(std::istream& in, std::ostream& out, std::ostream& err,
              const std::string& soundDir = "SOUND/");

} // namespace mrkuz::replay
