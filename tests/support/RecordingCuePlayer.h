#pragma once

#include "CuePlayer.h"

#include <set>
#include <string>
#include <vector>

namespace mrkuz::test {

// A cue player that remembers what it was asked to open and can be told to
// refuse some cues, as a missing sound file would.
class RecordingCuePlayer final : public CuePlayer {
public:
    std::vector<std::string> soundDirs; // the folder of each open, in order
    std::vector<Cue> cues;              // every cue asked for, a refused one included
    int plays = 0;
    std::set<Cue> failing;
    bool failEverything = false;

    void open(std::string_view soundDir, Cue cue) override {
        soundDirs.emplace_back(soundDir);
        cues.push_back(cue);
        if (failEverything || failing.count(cue))
            throw CueError("cannot open " + cuePath(soundDir, cue));
    }
    void play() override { ++plays; }

    // Forgets what it was asked for, keeping the cues it refuses.
    void forget() {
        soundDirs.clear();
        cues.clear();
        plays = 0;
    }
};

} // namespace mrkuz::test
