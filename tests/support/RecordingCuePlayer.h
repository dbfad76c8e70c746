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
    std::vector<std::string> opened;
    std::vector<int> cues;
    int plays = 0;
    std::set<int> failing;
    bool failEverything = false;

    void open(const std::string& path) override {
        opened.push_back(path);
        const auto slash = path.find_last_of('/');
        const int cue = std::stoi(path.substr(slash == std::string::npos ? 0 : slash + 1));
        cues.push_back(cue);
        if (failEverything || failing.count(cue))
            throw CueError("cannot open " + path);
    }
    void play() override { ++plays; }
};

} // namespace mrkuz::test
