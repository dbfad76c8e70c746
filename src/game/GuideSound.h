#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mrkuz {

// The sounds to walk by, for players who cannot see the house: each a short
// wave file in the sound folder beside the cues, played over them.
enum class GuideSound : std::uint8_t {
    Stairs, // the hero has reached the foot or the head of the stairs
    Lift,   // the lift shaft
    Spot,   // a hotspot that Space uses
    Bump,   // a wall: the step did not move him
    Step,   // a step, panned by where he is
    Beacon, // the goal calling, panned by its direction
};

inline constexpr std::array<GuideSound, 6> kGuideSounds{
    GuideSound::Stairs, GuideSound::Lift, GuideSound::Spot,
    GuideSound::Bump,   GuideSound::Step, GuideSound::Beacon,
};

// The sound's file name in the sound folder ("guide-stairs.wav").
constexpr std::string_view guideFileName(GuideSound sound) {
    switch (sound) {
    case GuideSound::Stairs:
        return "guide-stairs.wav";
    case GuideSound::Lift:
        return "guide-lift.wav";
    case GuideSound::Spot:
        return "guide-spot.wav";
    case GuideSound::Bump:
        return "guide-bump.wav";
    case GuideSound::Step:
        return "guide-step.wav";
    case GuideSound::Beacon:
        return "guide-beacon.wav";
    }
    return {};
}

} // namespace mrkuz
