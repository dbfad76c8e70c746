// The player on machines without a usable sound output. Each test runs in
// its own process with its own SDL_AUDIODRIVER setting (see CMakeLists.txt).

#include "SdlCuePlayer.h"
#include "WaveBytes.h"

#include <chrono>
#include <cstdio>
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

// With or without an output, a good file opens and a missing one is an error.
void expectCuesChecked(SdlCuePlayer& player, const std::string& path) {
    EXPECT_NO_THROW(player.openFile(path));
    EXPECT_NO_THROW(player.play());
    EXPECT_THROW(player.openFile(path + ".missing"), CueError);
    EXPECT_FALSE(player.playing());
}

TEST(AudioFallback, WithADriverThatDoesNotExistCuesAreCheckedAndSilent) {
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    ASSERT_NE(asked, nullptr);
    ASSERT_STREQ(asked, "nonexistent");

    SdlCuePlayer player;
    player.prepareOutput();
    ASSERT_TRUE(player.waitForOutput(std::chrono::seconds(30)));
    EXPECT_EQ(player.driver(), "");
    EXPECT_FALSE(player.outputOpen());
    const std::string path = toneFile("fallback");
    player.openFile(path);
    player.play();
    EXPECT_FALSE(player.playing()) << "a cue sounds with no output";
    expectCuesChecked(player, path);
    fs::remove(path);
}

// With no driver named the player takes this machine's own output, if it
// has one; either way the files are checked the same.
TEST(AudioFallback, ThePlayerChecksCuesOnWhateverOutputThisMachineHas) {
    ASSERT_EQ(std::getenv("SDL_AUDIODRIVER"), nullptr);

    SdlCuePlayer player;
    player.prepareOutput();
    ASSERT_TRUE(player.waitForOutput(std::chrono::seconds(30)));
    const std::string path = toneFile("machine");
    expectCuesChecked(player, path);
    fs::remove(path);
    RecordProperty("audio_driver", player.driver());
    std::printf("audio driver in use: \"%s\"\n", player.driver().c_str());
}

} // namespace
