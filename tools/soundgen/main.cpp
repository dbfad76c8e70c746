// mrkuz-soundgen OUTDIR: synthesises the game's 24 sound cues and writes them
// as OUTDIR/0.wav ... OUTDIR/23.wav.

#include "Cue.h"
#include "Cues.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mrkuz-soundgen OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    for (int number = 0; number < mrkuz::kCueCount; ++number) {
        const std::filesystem::path path = dir / (std::to_string(number) + ".wav");
        const std::string bytes = mrkuz::soundgen::waveFile(mrkuz::soundgen::cue(number));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "mrkuz-soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
