#include "SdlCuePlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <sys/stat.h>

namespace mrkuz {

namespace {

constexpr int kChannel = 0;
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms at 44.1 kHz: a cue starts promptly after it is asked for.
constexpr int kBufferFrames = 1024;

std::string lastSdlError() {
    const char* text = SDL_GetError();
    return text != nullptr && *text != '\0' ? std::string(text) : std::string("Unknown error code");
}

// libasound prints its complaints ("ALSA lib ... cannot find card '0'") to
// stderr as SDL probes for an output; on a machine without a sound card they
// are no news, and SDL reports a real failure in its own words anyway.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Brings up the audio subsystem and the mixer on whichever driver SDL picks
// (or the one its driver hint names). Leaves nothing initialised on failure.
bool openOutput() {
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

SdlCuePlayer::SdlCuePlayer() {
    // The game's own event loop owns Ctrl-C and friends, not SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A wave file whose header promises more sound than the file holds is
    // broken (a cut-off copy, say): refuse it instead of playing a stub.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    // SDL loads the same libasound at run time, so the handler holds for it.
    snd_lib_error_set_handler(ignoreAlsaError);
}

void SdlCuePlayer::prepareOutput() {
    if (outputTried_) {
        return;
    }
    outputTried_ = true;
    audioOpen_ = openOutput();
    if (!audioOpen_) {
        // No sound card, no sound server, or a driver name that does not
        // exist: play into the void rather than give up on sound altogether,
        // so that cue files are still checked exactly as with a real output.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        audioOpen_ = openOutput();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (audioOpen_) {
        Mix_AllocateChannels(1);
    }
}

SdlCuePlayer::~SdlCuePlayer() {
    release();
    if (audioOpen_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlCuePlayer::release() {
    if (audioOpen_) {
        Mix_HaltChannel(kChannel);
    }
    if (chunk_ != nullptr) {
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
}

void SdlCuePlayer::open(std::string_view soundDir, Cue cue) {
    openFile(cuePath(soundDir, cue));
}

void SdlCuePlayer::openFile(const std::string& path) {
    prepareOutput();
    release();

    // A named pipe would wait for a writer that never comes and a device
    // such as /dev/zero never ends, so only plain files are read. Folders go
    // on to SDL, which reports them as unreadable.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        throw CueError("Couldn't open " + path + ": not a regular file");
    }

    SDL_ClearError();
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        throw CueError(lastSdlError());
    }
    chunk_ = Mix_LoadWAV_RW(file, 1);
    if (chunk_ == nullptr) {
        throw CueError(lastSdlError());
    }
}

void SdlCuePlayer::play() {
    if (audioOpen_ && chunk_ != nullptr) {
        Mix_Volume(kChannel, volume_ * MIX_MAX_VOLUME / 100);
        Mix_PlayChannel(kChannel, chunk_, 0);
    }
}

void SdlCuePlayer::setVolume(int percent) {
    volume_ = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    if (audioOpen_) {
        Mix_Volume(kChannel, volume_ * MIX_MAX_VOLUME / 100);
    }
}

bool SdlCuePlayer::playing() const {
    return audioOpen_ && Mix_Playing(kChannel) != 0;
}

std::string SdlCuePlayer::driver() {
    prepareOutput();
    const char* name = audioOpen_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? std::string(name) : std::string();
}

} // namespace mrkuz
