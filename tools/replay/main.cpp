// mrkuz-replay: plays a script of window events against the game rules and
// prints the state as JSON wherever the script says "dump".
#include "Replay.h"
#include "SoundDir.h"

#include <filesystem>
#include <iostream>

int main(int /*argc*/, char** argv) {
    std::ios::sync_with_stdio(false);
    std::error_code ec;
    const auto self = std::filesystem::canonical("/proc/self/exe", ec);
    const std::string soundDir = mrkuz::soundDirFor(ec ? std::string(argv[0]) : self.string());
    return mrkuz::replay::runScript(std::cin, std::cout, std::cerr, soundDir);
}
