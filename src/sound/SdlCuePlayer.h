#pragma once

#include "CueFileReader.h"
#include "CuePlayer.h"
#include "GuideSound.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace mrkuz {

// The game's one sound channel over SDL2's own audio: SDL_LoadWAV_RW reads
// the wave file, SDL_AudioStream converts it to the output's format, and an
// audio callback plays it.
//
// The window's thread never waits on the sound output. The output lives on
// a thread of its own: it is opened there (on whichever driver SDL picks or
// its driver hint names) and closed there after some seconds of silence, so
// that no audio thread runs while nothing sounds; the next cue opens it
// again, there, and starts from its beginning once it is up. A cue asked for
// while the output is not ready yet is silent if the output takes longer
// than a moment; should the system have no output at all (no device, no
// server), every file is still opened and checked exactly the same, and
// nothing is heard.
//
// A cue file is read off the window's thread too, with a deadline: a file
// that does not arrive in time is refused like a broken one. Files larger
// than a few MiB and sounds longer than a minute are refused as well.
// open() reports every failure synchronously, as CueError.
class SdlCuePlayer final : public CuePlayer {
public:
    using Clock = std::chrono::steady_clock;

    // How the player is set up (its defaults are the game's).
    struct Setup {
        // Reads the cue files; the system's reader when empty.
        std::shared_ptr<CueFileReader> reader;
        // How long the window's thread waits for a file.
        std::chrono::milliseconds readDeadline{300};
        // How long the window's thread waits for SDL to load, the first time.
        std::chrono::milliseconds libraryDeadline{2000};
        // The largest cue file, in bytes, and the longest sound, in seconds.
        std::size_t fileBudget = 4u << 20;
        double soundBudgetSeconds = 60.0;
        // Silence after which the output is closed.
        std::chrono::milliseconds idleClose{4000};
        // A cue that waits longer than this for the output to open is not
        // played late.
        std::chrono::milliseconds lateStart{250};
        // The time the output's idle logic goes by; the steady clock when empty.
        std::function<Clock::time_point()> clock;
    };

    SdlCuePlayer();
    explicit SdlCuePlayer(Setup setup);
    // Does not wait for the output to close: a quit is not held up by it.
    ~SdlCuePlayer() override;

    SdlCuePlayer(const SdlCuePlayer&) = delete;
    SdlCuePlayer& operator=(const SdlCuePlayer&) = delete;

    // Asks for the sound output to be opened on the output's thread and
    // returns at once. The first cue does it if nobody has.
    void prepareOutput();

    // Silences the channel, drops the previous sound and loads the cue's
    // file from `soundDir`. Throws CueError with the text of the failure
    // when the file cannot be loaded; the player then holds no sound.
    void open(std::string_view soundDir, Cue cue) override;

    // The same for any wave file.
    void openFile(const std::string& path);

    // Starts the loaded sound from its beginning and returns at once. Does
    // nothing when no sound is loaded; silent when there is no output.
    void play() override;

    // Reads the sounds to walk by (guide-*.wav) from `soundDir`; one that
    // cannot be read stays silent.
    void loadGuideSounds(std::string_view soundDir);

    // Starts a sound to walk by over whatever the channel plays, `pan` from
    // -1 (left) to 1 (right), `rate` 1 as recorded; returns at once.
    void playGuide(GuideSound sound, double pan, double rate);

    // The loudness of every cue from now on, 0 (muted: files are still
    // opened and checked) to 100 (as recorded, the default).
    void setVolume(int percent);

    // Whether the channel is sounding: a cue has been started and the
    // output has not reached its end yet, or the output is opening for it
    // and it may still start (see Setup::lateStart).
    bool playing() const;

    // Frames of the current cue the output has taken so far.
    long framesPlayed() const;

    // Whether the output is open right now.
    bool outputOpen() const;

    // Name of the SDL audio driver of the output ("pipewire", "pulseaudio",
    // "alsa", "dummy", ...), empty until the output has come up or when
    // there is none.
    std::string driver() const;

    // Waits at most `limit` until the output has been tried (for tools and
    // tests; the game never waits). True when it has.
    bool waitForOutput(std::chrono::milliseconds limit) const;

    // Waits at most `limit` until the output is closed (for tools and tests).
    bool waitForOutputClosed(std::chrono::milliseconds limit) const;

    // Makes the output's thread look at the clock now (for a clock that is
    // not the steady one: it sleeps until its own idea of the close time).
    void checkIdle();

    struct Output;
    struct Reading;

private:
    CueBytes readFile(const std::string& path);
    // Asks the output's thread (under the output's lock) to open the output
    // again if it is closed, or to try again if there was none before `now`'s retry time.
    static void reopenIfClosed(Output& o, Clock::time_point now);

    Setup setup_;
    bool libraryLate_ = false;
    std::shared_ptr<Output> output_;
    std::shared_ptr<Reading> reading_;
};

} // namespace mrkuz
