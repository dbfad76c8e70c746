// mrkuz-soundgen OUTDIR: synthesises the game's sound cues and writes each
// into OUTDIR under the file name the player looks for (Cue.h), and the
// sounds to walk by as OUTDIR/guide-*.wav (GuideSound.h).

#include "Cue.h"
#include "Cues.h"
#include "GuideSounds.h"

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
    const auto write = [](const std::filesystem::path& path, const mrkuz::soundgen::Signal& s) {
        const std::string bytes = mrkuz::soundgen::waveFile(s);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            std::fprintf(stderr, "mrkuz-soundgen: cannot write %s\n", path.c_str());
        return static_cast<bool>(out);
    };
    for (mrkuz::Cue cue : mrkuz::kAllCues)
        if (!write(dir / mrkuz::cueFileName(cue), mrkuz::soundgen::cue(cue)))
            return 1;
    for (mrkuz::GuideSound sound : mrkuz::kGuideSounds)
        if (!write(dir / std::string(mrkuz::guideFileName(sound)),
                   mrkuz::soundgen::guideSound(sound)))
            return 1;
    return 0;
}
