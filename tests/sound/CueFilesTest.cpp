// The 24 cue files that mrkuz-soundgen writes into bin/SOUND/ at build time,
// and the sounds to walk by beside them.

#include "Cue.h"
#include "GuideSound.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kCues = mrkuz::kCueCount;
constexpr int kRate = 44100;

// The samples of a wave file as 16-bit mono at 44.1 kHz, or an error text.
std::vector<std::int16_t> decodeMono(const fs::path& path, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &data, &length) == nullptr) {
        error = SDL_GetError();
        return {};
    }
    std::vector<std::int16_t> samples;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kRate);
    if (stream == nullptr || SDL_AudioStreamPut(stream, data, static_cast<int>(length)) != 0 ||
        SDL_AudioStreamFlush(stream) != 0) {
        error = SDL_GetError();
    } else {
        samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) /
                       sizeof(std::int16_t));
        const int got = SDL_AudioStreamGet(stream, samples.data(),
                                           static_cast<int>(samples.size() * sizeof(std::int16_t)));
        samples.resize(got < 0 ? 0 : static_cast<std::size_t>(got) / sizeof(std::int16_t));
    }
    SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return samples;
}

// Every cue decoded by SDL into 16-bit mono at 44.1 kHz, the form in which
// its samples can be read back one for one.
class CueFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int number = 0; number < kCues; ++number) {
            const fs::path path = fs::path(MRKUZ_SOUND_DIR) / (std::to_string(number) + ".wav");
            cues_[number] = decodeMono(path, errors_[number]);
        }
    }

    static double seconds(int number) { return static_cast<double>(cues_[number].size()) / kRate; }

    static int peak(int number) {
        int largest = 0;
        for (std::int16_t s : cues_[number]) {
            largest = std::max(largest, std::abs(static_cast<int>(s)));
        }
        return largest;
    }

    static double loudestTenthRms(int number) {
        const std::vector<std::int16_t>& s = cues_[number];
        const std::size_t window = std::min<std::size_t>(s.size(), kRate / 10);
        double energy = 0.0;
        double loudest = 0.0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            energy += static_cast<double>(s[i]) * s[i];
            if (i >= window) {
                energy -= static_cast<double>(s[i - window]) * s[i - window];
            }
            loudest = std::max(loudest, energy);
        }
        return window == 0 ? 0.0 : std::sqrt(loudest / static_cast<double>(window));
    }

    static inline std::vector<std::int16_t> cues_[kCues];
    static inline std::string errors_[kCues];
};

TEST_F(CueFiles, EveryCueFromZeroToTwentyThreeIsThereAndLoads) {
    for (int number = 0; number < kCues; ++number) {
        SCOPED_TRACE("cue " + std::to_string(number));
        EXPECT_TRUE(
            fs::is_regular_file(fs::path(MRKUZ_SOUND_DIR) / (std::to_string(number) + ".wav")));
        EXPECT_EQ(errors_[number], "");
        EXPECT_FALSE(cues_[number].empty());
    }
}

TEST_F(CueFiles, EachLastsFromAThirdOfASecondToTwoSeconds) {
    for (int number = 0; number < kCues; ++number) {
        SCOPED_TRACE("cue " + std::to_string(number));
        EXPECT_GE(seconds(number), 0.3);
        EXPECT_LE(seconds(number), 2.0);
    }
}

// Loud enough to hear beside the others, without touching full scale: the
// peak stays under -1 dBFS and the busiest tenth of a second is above -24 dBFS.
TEST_F(CueFiles, EachIsClearlyAudibleYetPeaksBelowFullScale) {
    for (int number = 0; number < kCues; ++number) {
        SCOPED_TRACE("cue " + std::to_string(number));
        EXPECT_LT(peak(number), 29204);
        EXPECT_GT(loudestTenthRms(number), 2069.0);
    }
}

// A cue that starts or stops at a high level clicks.
TEST_F(CueFiles, EachStartsAndEndsInSilence) {
    for (int number = 0; number < kCues; ++number) {
        SCOPED_TRACE("cue " + std::to_string(number));
        ASSERT_FALSE(cues_[number].empty());
        EXPECT_LT(std::abs(cues_[number].front()), 100);
        EXPECT_LT(std::abs(cues_[number].back()), 100);
    }
}

TEST_F(CueFiles, NoTwoCuesAreAlike) {
    for (int a = 0; a < kCues; ++a) {
        for (int b = a + 1; b < kCues; ++b) {
            EXPECT_NE(cues_[a], cues_[b]) << "cues " << a << " and " << b;
        }
    }
}

} // namespace

// The sounds to walk by beside the cues: there, short enough not to get in
// the way of the next step, loud enough to be heard over a cue, never
// clipping, and no two alike.
TEST(GuideSoundFiles, EachIsThereShortAudibleAndUnlikeTheOthers) {
    std::vector<std::vector<std::int16_t>> sounds;
    for (mrkuz::GuideSound g : mrkuz::kGuideSounds) {
        const std::string name(mrkuz::guideFileName(g));
        SCOPED_TRACE(name);
        std::string error;
        const std::vector<std::int16_t> s = decodeMono(fs::path(MRKUZ_SOUND_DIR) / name, error);
        EXPECT_EQ(error, "");
        const double seconds = static_cast<double>(s.size()) / kRate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 0.5);
        int peak = 0;
        for (std::int16_t x : s)
            peak = std::max(peak, std::abs(static_cast<int>(x)));
        EXPECT_GT(peak, 32768 / 8);
        EXPECT_LT(peak, 32767);
        for (const auto& other : sounds)
            EXPECT_NE(s, other);
        sounds.push_back(s);
    }
}
