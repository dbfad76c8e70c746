// PlayCue: the game's sound channel (SdlCuePlayer) opening and playing one cue
// file, against what a program on SDL2 alone does for the same: load the
// file, convert it to the output's format and hand it to the output. SDL
// runs on its dummy output, so only the opening and the start of a sound are
// counted, not the mixing.
//
//   mrkuz-bench-cue FILE.wav time     medians of the wall time of one open+play
//   mrkuz-bench-cue FILE.wav count N  under callgrind (--collect-atstart=no):
//                                     N of each, dumped as "player" and "mixer"
#include "SdlCuePlayer.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

// The yardstick's sound and its place, as an audio callback would see them
// under the lock it shares with the program. (SDL's dummy output opens one
// device at a time, and the player holds it; the callback's work is not
// part of the figure anyway.)
std::vector<Uint8> rawSound;
std::size_t rawPosition = 0;
std::mutex rawLock;

// What a program on SDL2 alone does to play a file on its output: silence
// it, load the file, convert it and start it.
void mixerOpenPlay(const std::string& path) {
    {
        const std::lock_guard guard(rawLock);
        rawSound.clear();
        rawPosition = 0;
    }
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1, &spec, &data, &length) == nullptr) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        std::exit(1);
    }
    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, 44100);
    SDL_AudioStreamPut(stream, data, static_cast<int>(length));
    SDL_AudioStreamFlush(stream);
    std::vector<Uint8> sound(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    SDL_AudioStreamGet(stream, sound.data(), static_cast<int>(sound.size()));
    SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    const std::lock_guard guard(rawLock);
    rawSound.swap(sound);
    rawPosition = 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE.wav time | count N\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mrkuz::SdlCuePlayer::Setup settings;
    settings.idleClose = std::chrono::hours(1);
    mrkuz::SdlCuePlayer player(settings);
    player.prepareOutput();
    if (!player.waitForOutput(std::chrono::seconds(10)) || player.driver().empty()) {
        std::fprintf(stderr, "no SDL audio\n");
        return 1;
    }
    const auto playerOpenPlay = [&] {
        player.openFile(path);
        player.play();
    };

    if (std::strcmp(argv[2], "count") == 0) {
        const int n = argc > 3 ? std::atoi(argv[3]) : 20;
        playerOpenPlay(); // both paths warm: the file in the cache, the decoder loaded
        mixerOpenPlay(path);
        for (int i = 0; i < n; ++i) {
            CALLGRIND_TOGGLE_COLLECT;
            playerOpenPlay();
            CALLGRIND_TOGGLE_COLLECT;
        }
        CALLGRIND_DUMP_STATS_AT("player");
        for (int i = 0; i < n; ++i) {
            CALLGRIND_TOGGLE_COLLECT;
            mixerOpenPlay(path);
            CALLGRIND_TOGGLE_COLLECT;
        }
        CALLGRIND_DUMP_STATS_AT("mixer");
        std::printf("cue-count %d\n", n);
        return 0;
    }

    // Batches of each in turn; the figure of each is the median batch.
    constexpr int kBatch = 100;
    constexpr int kRounds = 21;
    std::vector<double> playerUs, mixerUs;
    using Clock = std::chrono::steady_clock;
    const auto batch = [&](auto&& work) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            work();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kBatch;
    };
    batch(playerOpenPlay);
    batch([&] { mixerOpenPlay(path); });
    for (int r = 0; r < kRounds; ++r) {
        playerUs.push_back(batch(playerOpenPlay));
        mixerUs.push_back(batch([&] { mixerOpenPlay(path); }));
    }
    std::printf("player-us %.3f\nmixer-us %.3f\n", median(playerUs), median(mixerUs));
    return 0;
}
