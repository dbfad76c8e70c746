// A sound server that takes connections and never answers (a wedged
// PulseAudio): the player's caller never waits for it. The server is a
// socket of this test that is listened on and never read.

#include "SdlCuePlayer.h"
#include "WaveBytes.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using mrkuz::CueError;
using mrkuz::SdlCuePlayer;

namespace {

TEST(WedgedSoundServer, CuesAreOpenedCheckedAndSilentWhileTheServerNeverAnswers) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("mrkuz-wedged-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path socketPath = dir / "server";
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server, 16), 0); // never accepted, never read
    ::setenv("PULSE_SERVER", ("unix:" + socketPath.string()).c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);

    const fs::path good = dir / "21.wav";
    mrkuz::test::writeFile(good, mrkuz::test::toneWave({.seconds = 0.2}));
    {
        SdlCuePlayer player;
        player.openFile(good.string());
        player.play();
        // All of that came back while the output is still being opened.
        EXPECT_FALSE(player.waitForOutput(0ms)) << "the output came up, or was given up, at once";
        EXPECT_FALSE(player.outputOpen());
        EXPECT_THROW(player.openFile((dir / "missing.wav").string()), CueError);
        player.openFile(good.string());
        player.play();
        EXPECT_FALSE(player.waitForOutput(0ms));
        // A cue that cannot start in time does not count as sounding.
        for (int tries = 0; tries < 100 && player.playing(); ++tries)
            std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(player.playing());
    } // and the player goes without waiting for the server either
    ::close(server);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

} // namespace
