#pragma once

#include "AudioGuide.h"

#include <vector>

namespace mrkuz::test {

// Remembers each sound to walk by it was asked to play.
class RecordingGuidePlayer final : public ui::GuidePlayer {
public:
    struct Played {
        GuideSound sound;
        double pan;
        double rate;
    };
    std::vector<Played> played;

    void play(GuideSound sound, double pan, double rate) override {
        played.push_back({sound, pan, rate});
    }
    std::vector<GuideSound> sounds() const {
        std::vector<GuideSound> s;
        for (const Played& p : played)
            s.push_back(p.sound);
        return s;
    }
};

} // namespace mrkuz::test
