// A sound server that takes connections and never answers (a wedged
// PulseAudio): the player's caller never waits for it. The server is a
// socket of this test that is listened on and never read; when it goes at
// last, the player that has gone meanwhile lets its clock be.

#include "SdlCuePlayer.h"
#include "TempFolder.h"
#include "WaveBytes.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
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

// A socket of the test's own named as the sound server, listened on and
// never read.
class WedgedSoundServer : public mrkuz::test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        if (HasFatalFailure())
            return;
        good_ = file("21.wav", mrkuz::test::toneWave({.seconds = 0.2}));
        const fs::path socketPath = dir_ / "server";
        server_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(server_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, socketPath.c_str());
        ASSERT_EQ(::bind(server_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(server_, 16), 0); // never accepted, never read
        ::setenv("PULSE_SERVER", ("unix:" + socketPath.string()).c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    }
    void TearDown() override {
        goAway();
        TempFolderTest::TearDown();
    }
    // Whether a player has knocked (a connection waits to be accepted).
    bool knockedWithin(std::chrono::milliseconds limit) const {
        pollfd waiting{server_, POLLIN, 0};
        return ::poll(&waiting, 1, static_cast<int>(limit.count())) == 1;
    }
    // The server goes: whoever waits for it is told at last.
    void goAway() {
        if (server_ >= 0)
            ::close(server_);
        server_ = -1;
    }

    std::string good_;
    int server_ = -1;
};

TEST_F(WedgedSoundServer, CuesAreOpenedCheckedAndSilentWhileTheServerNeverAnswers) {
    SdlCuePlayer player;
    player.openFile(good_);
    player.play();
    // All of that came back while the output is still being opened.
    EXPECT_FALSE(player.waitForOutput(0ms)) << "the output came up, or was given up, at once";
    EXPECT_FALSE(player.outputOpen());
    EXPECT_THROW(player.openFile((dir_ / "missing.wav").string()), CueError);
    player.openFile(good_);
    player.play();
    EXPECT_FALSE(player.waitForOutput(0ms));
    // A cue that cannot start in time does not count as sounding.
    for (int tries = 0; tries < 100 && player.playing(); ++tries)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(player.playing());
    // ... and the player goes without waiting for the server either.
}

TEST_F(WedgedSoundServer, APlayerGoneWhileItsOutputOpensLeavesItsClockAlone) {
    // The player's clock, and whether it is read once the player has gone.
    struct Clock {
        std::atomic<bool> playerGone{false};
        std::atomic<int> readsAfter{0};
    };
    const auto clock = std::make_shared<Clock>();
    {
        SdlCuePlayer::Setup setup;
        setup.clock = [clock] {
            if (clock->playerGone)
                ++clock->readsAfter;
            return SdlCuePlayer::Clock::now();
        };
        SdlCuePlayer player(std::move(setup));
        player.openFile(good_);
        player.play();
        ASSERT_TRUE(knockedWithin(5s)) << "the output never asked the server";
    }
    clock->playerGone = true;
    // The output's thread, left to close the output, hears from the server
    // at last and ends: it lets go of the clock.
    goAway();
    for (int tries = 0; tries < 1000 && clock.use_count() > 1; ++tries)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(clock.use_count(), 1) << "the output's thread never ended";
    EXPECT_EQ(clock->readsAfter, 0) << "the output's thread read the clock of a player gone";
}

} // namespace
