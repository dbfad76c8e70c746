// The player's volume, heard through SDL's "disk" output: everything the
// channel mixes is written to a file of raw samples (16-bit, stereo), which
// the tests read back and measure.

#include "SdlCuePlayer.h"
#include "TempFolder.h"
#include "WaveBytes.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using mrkuz::CueError;
using mrkuz::SdlCuePlayer;
using mrkuz::test::toneWave;

namespace {

class DiskOutput : public mrkuz::test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        output_ = dir_ / "output.raw";
        // The disk driver reads its file's name when the output is opened.
        ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }

    std::string cue(const std::string& name, double seconds) const {
        return file(name, toneWave({.seconds = seconds}));
    }

    // Plays `path` at `percent` (set before the cue, or `whilePlaying` right
    // after it started) until it ends, and returns every sample written.
    std::vector<std::int16_t> played(const std::string& path, int percent, int whilePlaying = -1) {
        {
            // The output closes soon after the cue, which flushes the file.
            SdlCuePlayer::Setup settings;
            settings.idleClose = std::chrono::milliseconds(100);
            SdlCuePlayer player(settings);
            player.prepareOutput();
            EXPECT_TRUE(player.waitForOutput(std::chrono::seconds(10)));
            EXPECT_EQ(player.driver(), "disk");
            player.setVolume(percent);
            player.openFile(path);
            player.play();
            if (whilePlaying >= 0)
                player.setVolume(whilePlaying);
            while (player.playing())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            EXPECT_TRUE(player.waitForOutputClosed(std::chrono::seconds(10)));
        }
        std::ifstream in(output_, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    static int peak(const std::vector<std::int16_t>& samples, std::size_t from = 0) {
        int most = 0;
        for (std::size_t i = from; i < samples.size(); ++i)
            most = std::max(most, std::abs(static_cast<int>(samples[i])));
        return most;
    }

    fs::path output_;
};

TEST_F(DiskOutput, TheVolumeScalesWhatIsHeardAndZeroIsSilence) {
    const std::string path = cue("1.wav", 0.3);
    const int full = peak(played(path, 100));
    const int half = peak(played(path, 50));
    const int quarter = peak(played(path, 25));
    const int none = peak(played(path, 0));
    ASSERT_GT(full, 4000); // the tone's own loudness reached the output
    EXPECT_NEAR(half, full / 2, full / 20);
    EXPECT_NEAR(quarter, full / 4, full / 20);
    EXPECT_EQ(none, 0);
}

TEST_F(DiskOutput, OutOfRangeVolumesAreClampedToSilenceAndFullVolume) {
    const std::string path = cue("1.wav", 0.3);
    EXPECT_EQ(peak(played(path, -20)), 0);
    EXPECT_EQ(peak(played(path, 250)), peak(played(path, 100)));
}

TEST_F(DiskOutput, SilencingTheSoundingCueTakesEffectAtOnce) {
    const std::string path = cue("1.wav", 1.0);
    const std::vector<std::int16_t> samples = played(path, 100, 0);
    ASSERT_GT(samples.size(), 44100u); // a second of stereo samples at least
    // Whatever was mixed before the call, the rest of the second is silent.
    EXPECT_EQ(peak(samples, samples.size() / 4), 0);
}

TEST_F(DiskOutput, ASilencedPlayerStillOpensEveryCueAndReportsAMissingOne) {
    SdlCuePlayer player;
    player.setVolume(0);
    EXPECT_THROW(player.openFile((dir_ / "7.wav").string()), CueError);
    player.openFile(cue("8.wav", 0.3));
    player.play();
    EXPECT_TRUE(player.playing()); // it plays, only nothing is heard
}

// SDL stops an output it can no longer write to, as it stops one whose
// server or card went away. The next cue closes it and opens it anew, and
// is heard there: the output's thread is not left to find the loss on its
// own, here an hour later, when the output would close after silence.
TEST_F(DiskOutput, ACueAfterTheOutputWasLostOpensItAnewAndIsHeard) {
    using namespace std::chrono_literals;
    const std::string first = cue("1.wav", 3.0), second = cue("2.wav", 0.5);
    SdlCuePlayer::Setup settings;
    settings.idleClose = std::chrono::hours(1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/full", 1);
    SdlCuePlayer player(settings);
    player.prepareOutput();
    ASSERT_TRUE(player.waitForOutput(10s));
    ASSERT_EQ(player.driver(), "disk");
    player.openFile(first);
    player.play();
    // The first buffer mixed cannot be written, and SDL stops the output.
    for (int i = 0; i < 500 && player.framesPlayed() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_GT(player.framesPlayed(), 0);
    std::this_thread::sleep_for(100ms);

    ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    player.openFile(second);
    player.play();
    for (int i = 0; i < 500 && player.playing(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(player.playing());
    // What the new output has written out so far (it stays open).
    std::ifstream in(output_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    EXPECT_GT(samples.size(), 44100u / 2); // a quarter of a second of stereo at least
    EXPECT_GT(peak(samples), 4000);        // of the second cue's tone
}

} // namespace
