// The sounds to walk by, mixed over the cue channel's frames.
#include "GuideMixer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace mrkuz {
namespace {

// A sound of `frames` frames at `level` on both channels.
std::vector<std::int16_t> flat(std::size_t frames, std::int16_t level) {
    // Samples are interleaved left, right, so ten frames take twenty of them.
    return std::vector<std::int16_t>(2 * frames, level);
}

// The cue channel's output as the mixer meets it: `level` is the cue already there, and frame f
// has its left sample at 2f and its right at 2f + 1.
struct Buffer {
    std::vector<std::int16_t> samples;
    explicit Buffer(std::size_t frames, std::int16_t level = 0) : samples(2 * frames, level) {}
    std::int16_t left(std::size_t f) const { return samples[2 * f]; }
    std::int16_t right(std::size_t f) const { return samples[2 * f + 1]; }
};

TEST(GuideMixer, withNoSoundStartedTheCuesFramesAreLeftExactlyAsTheyAre) {
    GuideMixer mixer;
    mixer.setSound(GuideSound::Step, flat(10, 1000));
    Buffer out(64, 1234);
    // The lowest 16-bit value, on the right of frame 2: negating or rescaling it on the way
    // through would show in the comparison.
    out.samples[5] = -32768;
    const std::vector<std::int16_t> before = out.samples;
    mixer.mixInto(out.samples.data(), 64, 128);
    EXPECT_EQ(out.samples, before);
    EXPECT_FALSE(mixer.sounding());
}

TEST(GuideMixer, aSoundIsAddedOverTheCuePlacedByItsPanUntilItEnds) {
    GuideMixer mixer;
    mixer.setSound(GuideSound::Bump, flat(8, 10000));
    mixer.start(GuideSound::Bump, -1.0, 1.0); // all left
    Buffer out(16, 100);
    mixer.mixInto(out.samples.data(), 16, 128);
    // 10000 at full gain over the cue's 100; a volume of 128 adds the sound unscaled.
    EXPECT_EQ(out.left(0), 10100);
    EXPECT_EQ(out.right(0), 100);
    EXPECT_EQ(out.left(7), 10100);
    EXPECT_EQ(out.left(8), 100) << "the sound is eight frames long";
    EXPECT_FALSE(mixer.sounding());

    mixer.start(GuideSound::Bump, 0.0, 1.0); // the middle: equal power on both sides
    Buffer middle(4);
    mixer.mixInto(middle.samples.data(), 4, 128);
    // Equal power leaves the square root of one half on each side: 10000 x 0.7071 = 7071, give or
    // take rounding.
    EXPECT_NEAR(middle.left(0), 7071, 2);
    EXPECT_EQ(middle.left(0), middle.right(0));
}

TEST(GuideMixer, theRateShortensTheSoundTheVolumeScalesItAndFullScaleClips) {
    GuideMixer mixer;
    mixer.setSound(GuideSound::Beacon, flat(100, 20000));
    mixer.start(GuideSound::Beacon, 1.0, 2.0);
    Buffer out(100, 20000);
    // A volume of 64 out of 128 adds 20000 x 64 / 128 = 10000.
    mixer.mixInto(out.samples.data(), 100, 64);
    EXPECT_EQ(out.right(0), 30000); // half the volume
    EXPECT_EQ(out.left(0), 20000);  // all to the right
    EXPECT_EQ(out.right(49), 30000);
    EXPECT_EQ(out.right(50), 20000) << "twice the rate, half the length";
    // The first voice ended after 50 frames, so this one sounds alone: 20000 + 20000 = 40000, held
    // at 32767.
    mixer.start(GuideSound::Beacon, 1.0, 1.0);
    Buffer loud(1, 20000);
    mixer.mixInto(loud.samples.data(), 1, 128);
    EXPECT_EQ(loud.right(0), 32767);
}

TEST(GuideMixer, aSoundGoesOnAcrossBuffersAndTheOldestVoiceMakesRoom) {
    GuideMixer mixer;
    mixer.setSound(GuideSound::Stairs, flat(30, 100));
    mixer.start(GuideSound::Stairs, -1.0, 1.0);
    Buffer first(20), second(20);
    mixer.mixInto(first.samples.data(), 20, 128);
    mixer.mixInto(second.samples.data(), 20, 128);
    // 20 of the 30 frames went into the first buffer, so 10 are left for this one: frames 0 to 9.
    EXPECT_EQ(second.left(9), 100);
    EXPECT_EQ(second.left(10), 0);

    // The voice above has ended, so only these starts count. Without the limit the three extra
    // ones would raise the sum by 300.
    for (std::size_t i = 0; i < GuideMixer::kMostVoices + 3; ++i)
        mixer.start(GuideSound::Stairs, -1.0, 1.0);
    Buffer many(1);
    mixer.mixInto(many.samples.data(), 1, 128);
    EXPECT_EQ(many.left(0), 100 * static_cast<int>(GuideMixer::kMostVoices));
}

TEST(GuideMixer, aSoundThatWasNeverLoadedIsNotStarted) {
    GuideMixer mixer;
    mixer.start(GuideSound::Lift, 0.0, 1.0);
    EXPECT_FALSE(mixer.sounding());
}

} // namespace
} // namespace mrkuz
