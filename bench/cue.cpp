// PlayCue: the game's sound channel (SdlCuePlayer) opening and playing one cue
// file, against SDL2_mixer's own load and play of the same file on the same
// mixer. SDL runs on its dummy output with the device paused, so only the
// opening and the start of a sound are counted, not the mixing.
//
//   mrkuz-bench-cue FILE.wav time     medians of the wall time of one open+play
//   mrkuz-bench-cue FILE.wav count N  under callgrind (--collect-atstart=no):
//                                     N of each, dumped as "player" and "mixer"
#include "SdlCuePlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

Mix_Chunk* rawChunk = nullptr;

// What a program on SDL2_mixer alone does to play a file on its channel:
// silence it, drop the sound it held, load the file and start it.
void mixerOpenPlay(const std::string& path) {
    Mix_HaltChannel(0);
    if (rawChunk != nullptr)
        Mix_FreeChunk(rawChunk);
    rawChunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (rawChunk == nullptr) {
        std::fprintf(stderr, "mixer: %s\n", SDL_GetError());
        std::exit(1);
    }
    Mix_PlayChannel(0, rawChunk, 0);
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
    mrkuz::SdlCuePlayer player;
    if (player.driver().empty()) {
        std::fprintf(stderr, "no SDL audio\n");
        return 1;
    }
    SDL_PauseAudio(1);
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
    if (rawChunk != nullptr) {
        Mix_HaltChannel(0);
        Mix_FreeChunk(rawChunk);
    }
    return 0;
}
