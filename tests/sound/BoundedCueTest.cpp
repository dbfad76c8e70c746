// Cue files that would hold up the window or swell the program: too large,
// too long, too slow to arrive, swapped under the player's feet; and the
// output's idle logic, driven by a clock of the test's own. On SDL's dummy
// output (see CMakeLists.txt).

#include "SdlCuePlayer.h"
#include "StallingReader.h"
#include "TempFolder.h"
#include "WaveBytes.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using mrkuz::CueError;
using mrkuz::SdlCuePlayer;
using mrkuz::test::toneWave;
using mrkuz::test::writeFile;

namespace {

long peakRssKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class BoundedCues : public mrkuz::test::TempFolderTest {
protected:
    // The text of the error opening `path` gives, or "" when it opens.
    static std::string refusal(SdlCuePlayer& player, const std::string& path) {
        try {
            player.openFile(path);
        } catch (const CueError& error) {
            return error.what();
        }
        return "";
    }
};

// Files whose sound would take far more memory than the file itself, or
// which are simply huge: refused with their own text, before they are read
// whole or converted, so the program's peak size hardly moves.
struct Oversized {
    const char* name;
    void (*make)(const fs::path& path);
    const char* mentions;
};

void PrintTo(const Oversized& o, std::ostream* out) {
    *out << o.name;
}

class OversizedCues : public BoundedCues, public ::testing::WithParamInterface<Oversized> {};

TEST_P(OversizedCues, AreRefusedWithATextAndTheProgramStaysSmall) {
    SdlCuePlayer player;
    const std::string path = (dir_ / "21.wav").string();
    GetParam().make(path);
    const long before = peakRssKb();
    const std::string text = refusal(player, path);
    EXPECT_NE(text.find(GetParam().mentions), std::string::npos) << text;
    EXPECT_NE(text.find("21.wav"), std::string::npos) << text;
    EXPECT_LT(peakRssKb() - before, 32 * 1024) << "the refusal cost more than 32 MiB";
    EXPECT_FALSE(player.playing());

    // The player goes on as before.
    player.openFile(file("1.wav", toneWave({.seconds = 0.2})));
    player.play();
    EXPECT_TRUE(player.playing());
}

INSTANTIATE_TEST_SUITE_P(
    SdlCuePlayer, OversizedCues,
    ::testing::Values(
        Oversized{"TwentyKilobytesAtOneHertz",
                  [](const fs::path& p) { writeFile(p, mrkuz::test::pcmWave(1, 1, 8, 20000)); },
                  "seconds of sound"},
        Oversized{"TwoKilobytesAtOneHertz",
                  [](const fs::path& p) { writeFile(p, mrkuz::test::pcmWave(1, 1, 8, 2000)); },
                  "seconds of sound"},
        Oversized{
            "TwoMinutesAtEightKilohertz",
            [](const fs::path& p) { writeFile(p, mrkuz::test::pcmWave(8000, 1, 8, 8000 * 120)); },
            "seconds of sound"},
        Oversized{"ASparseFileOfTwoGigabytes",
                  [](const fs::path& p) {
                      writeFile(p, toneWave({.seconds = 0.2}));
                      fs::resize_file(p, std::uintmax_t{2} << 30);
                  },
                  "larger than"},
        Oversized{
            "ATenMegabyteFile",
            [](const fs::path& p) { writeFile(p, mrkuz::test::pcmWave(44100, 2, 16, 10u << 20)); },
            "larger than"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoundedCues, ASoundOfLessThanAMinuteAtALowRatePlays) {
    SdlCuePlayer player;
    player.openFile(file("3.wav", mrkuz::test::pcmWave(8000, 1, 8, 8000 * 50)));
    player.play();
    EXPECT_TRUE(player.playing());
}

// A file that does not arrive in time (a stalled share) is refused like a
// broken one, at the same call, and the player does not wait for it again.
TEST_F(BoundedCues, AFileThatDoesNotArriveInTimeIsRefusedAndThePlayerGoesOn) {
    auto reader = std::make_shared<mrkuz::test::StallingReader>("slow");
    SdlCuePlayer::Setup settings;
    settings.reader = reader;
    settings.readDeadline = 100ms;
    SdlCuePlayer player(settings);
    const std::string slow = file("slow-5.wav", toneWave({.seconds = 0.2}));
    const std::string good = file("5.wav", toneWave({.seconds = 0.2}));

    player.openFile(good);
    player.play();
    ASSERT_TRUE(player.playing());

    const std::string text = refusal(player, slow);
    EXPECT_NE(text.find("slow-5.wav"), std::string::npos) << text;
    EXPECT_NE(text.find("in time"), std::string::npos) << text;
    EXPECT_FALSE(player.playing()) << "the cue before still sounds";
    EXPECT_EQ(reader->waiting(), 1);

    // Other files are read at once meanwhile, by a reader of their own.
    player.openFile(good);
    player.play();
    EXPECT_TRUE(player.playing());

    // A few more stalled reads are each refused; beyond that the player
    // stops handing reads to new threads and refuses at once.
    for (int again = 0; again < 8; ++again)
        EXPECT_NE(refusal(player, slow).find("in time"), std::string::npos) << again;
    EXPECT_LE(reader->waiting(), 4);

    // Once the share answers, the stalled reads end and the file opens.
    reader->release();
    reader->waitUntilNoneWaits();
    for (int tries = 0; tries < 100 && !refusal(player, slow).empty(); ++tries)
        std::this_thread::sleep_for(10ms); // the stalled threads let go of their counts
    EXPECT_EQ(refusal(player, slow), "");
    player.play();
    EXPECT_TRUE(player.playing());
}

// The name is checked and read through one descriptor: a regular file
// swapped for a named pipe, again and again, never holds the player.
TEST_F(BoundedCues, ACueSwappedForANamedPipeWhileItIsOpenedNeverHangs) {
    SdlCuePlayer player;
    const fs::path target = dir_ / "9.wav";
    const std::string good = toneWave({.seconds = 0.05});
    writeFile(target, good);
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        for (int round = 0; !stop; ++round) {
            const fs::path file = dir_ / "file.tmp";
            const fs::path fifo = dir_ / "fifo.tmp";
            writeFile(file, good);
            ::rename(file.c_str(), target.c_str());
            ::mkfifo(fifo.c_str(), 0644);
            ::rename(fifo.c_str(), target.c_str());
        }
    });
    int opened = 0, refused = 0;
    for (int request = 0; request < 3000; ++request) {
        const std::string text = refusal(player, target.string());
        if (text.empty())
            ++opened;
        else
            ++refused;
    }
    stop = true;
    swapper.join();
    std::printf("opened %d, refused %d\n", opened, refused);
    EXPECT_GT(refused, 0) << "the pipe was never met";
    EXPECT_GT(opened, 0) << "the file was never met";
}

TEST_F(BoundedCues, AMutedPlayerStillOpensAndChecksEveryFile) {
    SdlCuePlayer player;
    player.setVolume(0);
    EXPECT_NE(refusal(player, (dir_ / "missing.wav").string()), "");
    player.openFile(file("4.wav", toneWave({.seconds = 0.2})));
    player.play();
    EXPECT_TRUE(player.playing());
    player.setVolume(100);
}

// The output's idle logic on a clock that moves only when the test says.
class IdleOutput : public BoundedCues {
protected:
    void SetUp() override {
        BoundedCues::SetUp();
        settings_.clock = [this] { return now_.load(); };
        settings_.idleClose = 4s;
    }
    void advance(std::chrono::steady_clock::duration by) { now_ = now_.load() + by; }

    // Waits (a long while at most) until `done` holds.
    template <class Done> static bool eventually(Done done) {
        for (int tries = 0; tries < 1000; ++tries) {
            if (done())
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return done();
    }

    std::atomic<SdlCuePlayer::Clock::time_point> now_{SdlCuePlayer::Clock::time_point{} + 1h};
    SdlCuePlayer::Setup settings_;
};

TEST_F(IdleOutput, ACuePlaysFromItsBeginningAfterMinutesOfSilenceClosedTheOutput) {
    SdlCuePlayer player(settings_);
    player.prepareOutput();
    ASSERT_TRUE(player.waitForOutput(10s));
    ASSERT_TRUE(player.outputOpen()) << "no dummy output";

    const std::string path = file("1.wav", toneWave({.rate = 44100, .seconds = 0.1}));
    player.openFile(path);
    player.play();
    ASSERT_TRUE(eventually([&] { return !player.playing(); }));
    const long wholeCue = player.framesPlayed();
    EXPECT_EQ(wholeCue, 4410);

    // A second of silence: the output stays.
    advance(1s);
    player.checkIdle();
    EXPECT_FALSE(player.waitForOutputClosed(100ms));

    // Minutes of it: the output is closed, and no audio thread runs.
    advance(5min);
    player.checkIdle();
    ASSERT_TRUE(player.waitForOutputClosed(10s));

    // The next cue opens it again and is heard whole, from its beginning.
    player.openFile(path);
    player.play();
    EXPECT_TRUE(player.playing());
    ASSERT_TRUE(eventually([&] { return player.outputOpen(); }));
    ASSERT_TRUE(eventually([&] { return !player.playing(); }));
    EXPECT_EQ(player.framesPlayed(), wholeCue) << "the cue was cut or dropped";
}

TEST_F(IdleOutput, TheOutputStaysOpenWhileACueSoundsHoweverLateTheClock) {
    SdlCuePlayer player(settings_);
    player.prepareOutput();
    ASSERT_TRUE(player.waitForOutput(10s));
    ASSERT_TRUE(player.outputOpen());
    player.openFile(file("2.wav", toneWave({.seconds = 2.0})));
    player.play();
    advance(10min);
    player.checkIdle();
    EXPECT_FALSE(player.waitForOutputClosed(300ms));
    EXPECT_TRUE(player.playing());
}

} // namespace
