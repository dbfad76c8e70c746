/*
 * Plays each voice by stepping a fractional frame position through its stored samples and adding
 * the result onto a buffer that already holds sound. setSound() fills the slot that start() checks
 * and mixInto() reads. A voice names its slot, so its position only makes sense for the samples it
 * began with.
 */
#include "GuideMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mrkuz {

namespace {
constexpr int kFullVolume = 128;

std::size_t slot(GuideSound sound) {
    return static_cast<std::size_t>(sound);
}
} // namespace

void GuideMixer::setSound(GuideSound sound, std::vector<std::int16_t> stereoFrames) {
    // Running voices go first, as their positions count frames of the old samples.
    std::erase_if(voices_, [sound](const Voice& v) { return v.sound == sound; });
    sounds_[slot(sound)] = std::move(stereoFrames);
}

bool GuideMixer::hasSound(GuideSound sound) const {
    return sounds_[slot(sound)].size() >= 2;
}

void GuideMixer::start(GuideSound sound, double pan, double rate) {
    // Written as a negation so that a NaN rate is refused too; at rate 0 a voice would never reach
    // its end.
    if (!hasSound(sound) || !(rate > 0.0))
        return;
    if (voices_.size() >= kMostVoices)
        voices_.erase(voices_.begin());
    // Equal power: a sound in the middle is as loud as one at either side.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    // Pan 0 gives about 0.707 on both sides, pan -1 gives 1 and 0.
    voices_.push_back({sound, 0.0, rate, static_cast<float>(std::cos(angle)),
                       static_cast<float>(std::sin(angle))});
}

void GuideMixer::mixInto(std::int16_t* out, std::size_t frames, int volume) {
    const float gain = static_cast<float>(std::clamp(volume, 0, kFullVolume)) / kFullVolume;
    for (Voice& v : voices_) {
        const std::vector<std::int16_t>& s = sounds_[slot(v.sound)];
        const std::size_t length = s.size() / 2;
        const auto mono = [&](std::size_t frame) {
            // Silence past the end keeps the mono(at + 1) of the last frame inside the vector.
            return frame < length ? (static_cast<float>(s[2 * frame]) + s[2 * frame + 1]) / 2.0f
                                  : 0.0f;
        };
        for (std::size_t f = 0; f < frames; ++f) {
            const auto at = static_cast<std::size_t>(v.position);
            if (at >= length)
                break;
            const auto part = static_cast<float>(v.position - static_cast<double>(at));
            // Position 2.25 takes three quarters of frame 2 and one quarter of frame 3.
            const float sample = (mono(at) * (1.0f - part) + mono(at + 1) * part) * gain;
            for (int channel = 0; channel < 2; ++channel) {
                const float mixed =
                    out[2 * f + channel] + sample * (channel == 0 ? v.left : v.right);
                // Clamped before the cast, which is undefined for a float out of range.
                out[2 * f + channel] =
                    static_cast<std::int16_t>(std::clamp(mixed, -32768.0f, 32767.0f));
            }
            v.position += v.rate;
        }
    }
    std::erase_if(voices_, [&](const Voice& v) {
        return static_cast<std::size_t>(v.position) >= sounds_[slot(v.sound)].size() / 2;
    });
}

} // namespace mrkuz
