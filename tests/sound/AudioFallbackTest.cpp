// The player on machines without a usable sound output. Each test runs in
// its own process with its own SDL_AUDIODRIVER setting (see CMakeLists.txt).

#include "SdlCuePlayer.h"
#include "WaveBytes.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using mrkuz::CueError;
using mrkuz::SdlCuePlayer;

namespace {

std::string toneFile(const char* name) {
    const fs::path path = fs::path(::testing::TempDir()) /
                          (std::string(name) + "-" + std::to_string(::getpid()) + ".wav");
    mrkuz::test::writeFile(path, mrkuz::test::toneWave());
    return path.string();
}

void expectCuesWork(SdlCuePlayer& player, const std::string& path) {
    player.openFile(path);
    player.play();
    EXPECT_TRUE(player.playing());
    EXPECT_THROW(player.openFile(path + ".missing"), CueError);
    EXPECT_FALSE(player.playing());
}

TEST(AudioFallback, ADriverThatDoesNotExistGivesWayToTheSilentOutput) {
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    ASSERT_NE(asked, nullptr);
    ASSERT_STREQ(asked, "nonexistent");

    SdlCuePlayer player;
    EXPECT_EQ(player.driver(), "dummy");
    const std::string path = toneFile("fallback");
    expectCuesWork(player, path);
    fs::remove(path);
}

// With no driver named the player takes this machine's own output; with no
// sound device (as on a build server) that is the silent one.
TEST(AudioFallback, ThePlayerStartsAndPlaysOnWhateverOutputThisMachineHas) {
    ASSERT_EQ(std::getenv("SDL_AUDIODRIVER"), nullptr);

    SdlCuePlayer player;
    EXPECT_FALSE(player.driver().empty());
    const std::string path = toneFile("machine");
    expectCuesWork(player, path);
    fs::remove(path);
    RecordProperty("audio_driver", player.driver());
    std::printf("audio driver in use: %s\n", player.driver().c_str());
}

} // namespace
