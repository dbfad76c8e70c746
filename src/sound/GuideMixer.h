#pragma once

#include "GuideSound.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mrkuz {

// The sounds to walk by, mixed over whatever the cue channel plays: each
// started sound is a voice of its own, placed left or right (pan) and played
// faster or slower (rate, which raises or lowers its pitch), until it ends.
// The sounds are kept as the output's frames (16-bit, stereo, interleaved)
// and heard as mono. Not thread-safe: its owner guards it.
class GuideMixer {
public:
    // At most this many voices sound at once; a new one takes the oldest's place.
    static constexpr std::size_t kMostVoices = 6;

    void setSound(GuideSound sound, std::vector<std::int16_t> stereoFrames);
    bool hasSound(GuideSound sound) const;

    // `pan` from -1 (left) to 1 (right), `rate` above 0 (1: as recorded).
    void start(GuideSound sound, double pan, double rate);
    bool sounding() const { return !voices_.empty(); }

    // Adds the voices' next `frames` frames into `out` at `volume` (0 to
    // 128, SDL's scale), clipping at full scale, and moves them on.
    void mixInto(std::int16_t* out, std::size_t frames, int volume);

private:
    struct Voice {
        GuideSound sound;
        double position; // in frames of the sound
        double rate;
        float left;
        float right;
    };

    std::array<std::vector<std::int16_t>, kGuideSounds.size()> sounds_{};
    std::vector<Voice> voices_;
};

} // namespace mrkuz
