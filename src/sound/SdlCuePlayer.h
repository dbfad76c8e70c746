#pragma once

#include "CuePlayer.h"

#include <string>

struct Mix_Chunk;

namespace mrkuz {

// The game's one sound channel over SDL2_mixer.
//
// The output is SDL audio on the system's usual driver (PipeWire,
// PulseAudio, ALSA, whatever SDL picks). Where no output can be opened it
// falls back to SDL's "dummy" driver: files are still opened and decoded,
// a missing or broken file is still an error, but nothing is heard. The
// player never fails to start; should even the dummy output fail, every open()
// throws CueError ("Audio device hasn't been opened").
class SdlCuePlayer final : public CuePlayer {
public:
    SdlCuePlayer();
    ~SdlCuePlayer() override;

    SdlCuePlayer(const SdlCuePlayer&) = delete;
    SdlCuePlayer& operator=(const SdlCuePlayer&) = delete;

    // Opens the sound output, once; the first cue does it if nobody has.
    // Opening it costs as much as showing the main window, so the program
    // does it right after its first frame.
    void prepareOutput();

    // Silences the channel, drops the previous sound and loads the cue's
    // file from `soundDir`. Throws CueError with SDL's text when the file
    // cannot be loaded; the player then holds no sound.
    void open(std::string_view soundDir, Cue cue) override;

    // The same for any wave file.
    void openFile(const std::string& path);

    // Starts the loaded sound from its beginning and returns at once. Does
    // nothing when no sound is loaded or the channel cannot start.
    void play() override;

    // How loud the cues are, from 0 (silent) to 100 (as recorded); out of
    // range values are clamped. The cue that is sounding follows at once.
    // Opening and playing go on exactly as at full volume, so a silenced
    // player still reports a missing or broken file.
    void setVolume(int percent);

    // Whether the channel is sounding right now.
    bool playing() const;

    // Name of the SDL audio driver in use ("pipewire", "pulseaudio", "alsa",
    // "dummy", ...), empty when audio could not be brought up at all.
    std::string driver();

private:
    void release();

    Mix_Chunk* chunk_ = nullptr;
    bool outputTried_ = false;
    bool audioOpen_ = false;
    int volume_ = 100;
};

} // namespace mrkuz
