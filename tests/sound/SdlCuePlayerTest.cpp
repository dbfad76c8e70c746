// The SDL sound player, run on SDL's dummy output (no sound device here).

#include "SdlCuePlayer.h"

#include "TempFolder.h"
#include "WaveBytes.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using mrkuz::CueError;
using mrkuz::SdlCuePlayer;
using mrkuz::test::pseudoRandomBytes;
using mrkuz::test::toneWave;
using mrkuz::test::writeFile;

namespace {

// A fresh folder of cue files for each test. Tests construct their own
// player so that a forked child never inherits a running audio thread.
class SoundFolder : public mrkuz::test::TempFolderTest {};

TEST_F(SoundFolder, OpeningACueDoesNotStartItButPlayDoes) {
    SdlCuePlayer player;
    player.openFile(file("1.wav", toneWave()));
    // Checked between the two calls, since openFile() only loads and the sound must wait for
    // play().
    EXPECT_FALSE(player.playing());
    player.play();
    EXPECT_TRUE(player.playing());
}

TEST_F(SoundFolder, OpeningTheNextCueSilencesTheOneStillSoundingAndPlayStartsTheNewOne) {
    SdlCuePlayer player;
    player.openFile(file("9.wav", toneWave({.frequency = 330.0})));
    player.play();
    ASSERT_TRUE(player.playing());

    player.openFile(file("20.wav", toneWave({.frequency = 220.0})));
    // No play() has come yet, so the silence can only be the work of openFile() itself.
    EXPECT_FALSE(player.playing());
    player.play();
    EXPECT_TRUE(player.playing());
}

TEST_F(SoundFolder, PlayingTheSameCueAgainWhileItSoundsKeepsItSounding) {
    SdlCuePlayer player;
    const std::string path = file("1.wav", toneWave());
    // Every round opens the file anew, which silences the running cue, so playing() is true only
    // if that round's play() started it again.
    for (int request = 0; request < 3; ++request) {
        player.openFile(path);
        player.play();
        EXPECT_TRUE(player.playing()) << "request " << request;
    }
}

TEST_F(SoundFolder, PlayWithNothingOpenedIsSilentAndDoesNotFail) {
    SdlCuePlayer player;
    EXPECT_NO_THROW(player.play());
    EXPECT_FALSE(player.playing());
}

// Files that are odd but hold real sound: they open and play.
struct PlayableFile {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    // Called in the test body, so the bytes are made when the case runs and not when the list is
    // registered.
    std::function<std::string()> bytes;
};

// GoogleTest finds this by the type's namespace and prints the name; without it a case would be
// shown as a dump of the object's raw bytes.
void PrintTo(const PlayableFile& file, std::ostream* out) {
    *out << file.name;
}

class PlayableFiles : public SoundFolder, public ::testing::WithParamInterface<PlayableFile> {};

TEST_P(PlayableFiles, OpenAndPlay) {
    SdlCuePlayer player;
    // An assertion that ends the test, because play() after a failed open would only report a
    // second, misleading failure.
    ASSERT_NO_THROW(player.openFile(file("5.wav", GetParam().bytes())));
    player.play();
    EXPECT_TRUE(player.playing());
}

INSTANTIATE_TEST_SUITE_P(
    SdlCuePlayer, PlayableFiles,
    ::testing::Values(
        PlayableFile{"MonoAt22kHz", [] { return toneWave(); }},
        PlayableFile{"StereoAt48kHz", [] { return toneWave({.rate = 48000, .channels = 2}); }},
        PlayableFile{"WithAnInfoChunkBeforeTheSound",
                     [] { return mrkuz::test::withListChunk(toneWave()); }},
        PlayableFile{"WithARiffSizeLargerThanTheFile",
                     [] { return mrkuz::test::withRiffSize(toneWave(), 0xfffffff0u); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that cannot be played. Each is refused at once with a text, and
// leaves the player silent with nothing loaded; the next good cue plays.
struct BadFile {
    // Also the test's name suffix, under the same rules as PlayableFile's name.
    const char* name;
    // Makes the bad file in the folder and returns the path to open.
    std::function<std::string(const fs::path& dir)> make;
    // A piece of text the error should carry, if any.
    const char* mentions;
};

void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

class BadFiles : public SoundFolder, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, AreRefusedWithATextAndLeaveThePlayerSilent) {
    SdlCuePlayer player;
    // A sounding cue comes first, so that the failed open has something to silence. Its name
    // differs from the 5.wav of the bad files, which are made beside it.
    player.openFile(file("21.wav", toneWave()));
    player.play();
    ASSERT_TRUE(player.playing());

    // Outside the try block, so trouble in making the file fails the test and cannot pass for a
    // refusal.
    const std::string path = GetParam().make(dir_);
    try {
        player.openFile(path);
        // FAIL() returns from the test. An exception of another type than CueError is not caught
        // below and fails it too.
        FAIL() << "opening " << path << " did not fail";
    } catch (const CueError& error) {
        EXPECT_STRNE(error.what(), "");
        // An empty `mentions` is found at position 0 of every text, so those cases ask only for a
        // text that is not empty.
        EXPECT_NE(std::string(error.what()).find(GetParam().mentions), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(player.playing()) << "the cue sounding before still sounds";
    // With nothing loaded play() must do nothing: neither throw nor bring back the cue that
    // sounded before.
    EXPECT_NO_THROW(player.play());
    EXPECT_FALSE(player.playing()) << "something stayed loaded after the failed open";

    player.openFile(file("1.wav", toneWave()));
    player.play();
    EXPECT_TRUE(player.playing());
}

// Writes `bytes` under `name` and returns the full path, ready to be returned from a BadFile's
// make().
std::string bytesNamed(const fs::path& dir, const std::string& name, const std::string& bytes) {
    writeFile(dir / name, bytes);
    return (dir / name).string();
}

INSTANTIATE_TEST_SUITE_P(
    SdlCuePlayer, BadFiles,
    ::testing::Values(
        BadFile{"MissingSoundFolder",
                [](const fs::path& dir) { return (dir / "SOUND" / "5.wav").string(); }, "5.wav"},
        BadFile{"MissingFile", [](const fs::path& dir) { return (dir / "5.wav").string(); },
                "5.wav"},
        BadFile{"EmptyFile", [](const fs::path& dir) { return bytesNamed(dir, "5.wav", ""); }, ""},
        BadFile{
            "RandomBytes",
            [](const fs::path& dir) { return bytesNamed(dir, "5.wav", pseudoRandomBytes(4096)); },
            ""},
        BadFile{
            "HeaderCutShort",
            [](const fs::path& dir) { return bytesNamed(dir, "5.wav", toneWave().substr(0, 20)); },
            ""},
        BadFile{"HeaderClaimingHugeSoundThatIsNotThere",
                [](const fs::path& dir) {
                    // A plain PCM header is 44 bytes: 12 for RIFF and WAVE, 24 for the format
                    // chunk, 8 for the head of the data chunk. No sample is left behind it.
                    const std::string header = toneWave().substr(0, 44);
                    // The claim is close to 4 GiB, so a reader that reserved memory by the header
                    // alone would ask for all of it.
                    return bytesNamed(dir, "5.wav", mrkuz::test::withDataSize(header, 0xffffffc0u));
                },
                ""},
        BadFile{"HeaderClaimingMoreSoundThanTheFileHolds",
                [](const fs::path& dir) {
                    // Here the real samples stay, but the claim is 256 bytes short of 2 GiB. It
                    // still fits a signed 32-bit length, so a check for negative sizes would not
                    // catch it.
                    return bytesNamed(dir, "5.wav",
                                      mrkuz::test::withDataSize(toneWave(), 0x7fffff00u));
                },
                ""},
        BadFile{"FolderNamedLikeACue",
                [](const fs::path& dir) {
                    // On Linux a folder can be opened for reading and only the read itself fails,
                    // so a successful open proves nothing yet.
                    fs::create_directory(dir / "5.wav");
                    return (dir / "5.wav").string();
                },
                ""},
        BadFile{"NamedPipe",
                [](const fs::path& dir) {
                    const fs::path path = dir / "5.wav";
                    // Nobody ever writes to this pipe. A plain blocking open for reading would
                    // wait for a writer forever, and the test would hang instead of failing.
                    if (::mkfifo(path.c_str(), 0644) != 0) {
                        throw std::runtime_error(std::strerror(errno));
                    }
                    return path.string();
                },
                "5.wav"},
        BadFile{"EndlessDevice", [](const fs::path&) { return std::string("/dev/zero"); },
                "/dev/zero"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundFolder, ACueDeletedAfterItPlayedFailsTheNextTimeItIsAskedFor) {
    SdlCuePlayer player;
    const std::string path = file("12.wav", toneWave());
    player.openFile(path);
    player.play();
    ASSERT_TRUE(player.playing());

    // The player has just read this path, so a copy kept from the first time would let the next
    // open succeed. It has to go back to the disk.
    fs::remove(path);
    try {
        player.openFile(path);
        FAIL() << "opening the deleted file did not fail";
    } catch (const CueError& error) {
        EXPECT_NE(std::string(error.what()).find("12.wav"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(player.playing());
}

// Root reads a file whatever its mode says, so the attempt is made by a
// child process that gives up root first (to "nobody") when it has it.
TEST_F(SoundFolder, ACueWithoutReadPermissionIsRefusedWithAText) {
    const std::string readable = file("4.wav", toneWave());
    const std::string locked = file("5.wav", toneWave());
    // Other users may list and enter the folder, so that after the change of user the locked
    // file's own mode is what stands in the way.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(readable,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(locked, fs::perms::none);

    // The child's assertions would not reach this process, so it sends its outcome through the
    // pipe as text and the parent judges it.
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        std::string report;
        // The group goes first: once the user is no longer root, the process may not change its
        // group any more. When not run as root, both calls are skipped.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            report = "could not give up root";
        } else if (const int fd = ::open(readable.c_str(), O_RDONLY); fd < 0) {
            // `fd` is still in scope in this branch; the comma closes it before the locked file is
            // tried. Both probes make sure that a refusal further down comes from the missing
            // permission alone.
            report = "the folder itself is out of reach";
        } else if (::close(fd), ::open(locked.c_str(), O_RDONLY) >= 0) {
            report = "the locked file is readable after all";
        } else {
            try {
                // Built only now, so the player and the threads it starts belong to the child and
                // run without root.
                SdlCuePlayer player;
                player.openFile(locked);
                report = "opened";
            } catch (const CueError& error) {
                // Only this report carries the prefix; each of the other outcomes is told apart by
                // lacking it.
                report = std::string("CueError:") + error.what();
            }
        }
        // _exit() leaves at once, without returning into the test runner, running exit handlers or
        // flushing output buffers copied from the parent.
        const ssize_t written = ::write(channel[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[512];
    // read() returns 0 only when every write end is closed, which is why the parent closed its own
    // first. Reading before waitpid() also keeps a long report from blocking the child on a full
    // pipe.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // True for any normal exit, whatever its code, and false when a signal ended the child.
    ASSERT_TRUE(WIFEXITED(status)) << "the child died: " << report;

    const std::string prefix = "CueError:";
    ASSERT_EQ(report.substr(0, prefix.size()), prefix) << report;
    // The prefix is 9 characters long, so a report of exactly 9 would be an error with an empty
    // text.
    EXPECT_GT(report.size(), prefix.size()) << "the error carries no text";
}

} // namespace

namespace {

// The sounds to walk by, over the cue channel.
class GuideSounds : public SoundFolder {
protected:
    // Writes the same tone under every guide sound's own file name, so that loadGuideSounds()
    // finds each of them.
    void writeAll() {
        for (mrkuz::GuideSound g : mrkuz::kGuideSounds)
            file(std::string(mrkuz::guideFileName(g)), toneWave({.frequency = 880.0}));
    }
    std::string folder() const { return dir_.string() + "/"; }
};

TEST_F(GuideSounds, ASoundToWalkByOpensTheOutputAndACueStillPlaysAsBeforeOverIt) {
    writeAll();
    SdlCuePlayer player;
    player.loadGuideSounds(folder());
    player.playGuide(mrkuz::GuideSound::Step, -0.5, 1.0);
    // prepareOutput() is not called here, so it is playGuide() that has the output opened. That
    // happens in the background, hence the wait.
    ASSERT_TRUE(player.waitForOutput(std::chrono::seconds(5)));
    EXPECT_TRUE(player.outputOpen());
    EXPECT_FALSE(player.playing()) << "the cue channel itself stays silent";

    player.openFile(file("1.wav", toneWave()));
    player.play();
    // Started after the cue, on purpose: a guide sound must not take the cue's place.
    player.playGuide(mrkuz::GuideSound::Beacon, 1.0, 1.5);
    EXPECT_TRUE(player.playing());
    // The frames are counted as the output mixes them, some time after play() returns, so this
    // looks again every 10 ms for at most 200 x 10 ms = 2 seconds.
    for (int i = 0; i < 200 && player.framesPlayed() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(player.framesPlayed(), 0);
}

TEST_F(GuideSounds, SoundsToWalkByThatCannotBeReadAreSilentAndOpenNoOutput) {
    SdlCuePlayer player;
    // writeAll() was not called, so the folder holds none of the files. Loading has to pass over
    // that quietly, unlike openFile(), which throws.
    EXPECT_NO_THROW(player.loadGuideSounds(folder()));
    player.playGuide(mrkuz::GuideSound::Lift, 0.0, 1.0);
    // The expected answer is no, so the full 300 ms pass: time for an output asked for by mistake
    // to show up.
    EXPECT_FALSE(player.waitForOutput(std::chrono::milliseconds(300)));
    EXPECT_FALSE(player.outputOpen());
}

} // namespace
