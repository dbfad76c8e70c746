// The made-up scripts that the window's tests play besides the fixed ones.
#include "MadeUpScripts.h"

#include "Replay.h"

#include <fstream>
#include <random>
#include <sstream>

namespace mrkuz::replay {

// A file that cannot be opened gives an empty string, not an error, since nothing is then copied
// into the stream.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A newline at the end adds no empty line: "a\nb\n" and "a\nb" both give two lines. A '\r' stays
// at the end of its line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::vector<std::string>> startingScripts(const std::string& playThrough,
                                                      const std::string& bombEnding) {
    return {linesOf(readFile(playThrough)), linesOf(readFile(bombEnding))};
}

// `starts` must not be empty, because the seed is taken modulo its size. Everything random comes
// from the one generator, so adding, removing or reordering a draw changes the rest of the script
// for every seed.
std::string madeUpScript(unsigned seed, const std::vector<std::vector<std::string>>& starts) {
    std::mt19937 random(seed);
    const auto roll = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    std::ostringstream script;
    const std::vector<std::string>& start = starts[seed % starts.size()];
    // The roll is 0 to start.size() inclusive, so the beginning can be nothing at all or the whole
    // script.
    for (std::size_t i = 0, n = roll(static_cast<unsigned>(start.size() + 1)); i < n; ++i)
        script << start[i] << '\n';
    script << "dump\n";
    static constexpr const char* kKeys[] = {"right", "left", "up", "down", "space", "80", "65535"};
    // The weights stand in the order of the cases below and add up to 71, so a key press comes
    // about 40 times in 71. The eleventh weight, 3, belongs to `default`; a new case needs its
    // weight at the same position.
    std::discrete_distribution<int> pick{40, 10, 4, 4, 3, 2, 1, 2, 1, 1, 3};
    for (int command = 0; command < 120; ++command) {
        switch (pick(random)) {
        case 0: { // a key pressed, maybe held, then let go
            // Eight times in ten one of the five named keys, otherwise one of the two numeric
            // codes.
            const char* key = kKeys[roll(10) < 8 ? roll(5) : 5 + roll(2)];
            for (unsigned held = 1 + roll(4); held > 0; --held)
                script << "down " << key << "\nwalk\n";
            // One time in four the key is left down, so the commands that follow run with it still
            // held.
            if (roll(4) != 0)
                script << "up " << key << '\n';
            break;
        }
        case 1:
            script << "walk\n";
            break;
        case 2:
            script << "use\n";
            break;
        case 3:
            script << "clock\n";
            break;
        case 4:
            // The inner roll comes first: one time in three the run is 1 to 320 ticks long,
            // otherwise 1 to 12.
            for (unsigned ticks = 1 + roll(roll(3) == 0 ? 320 : 12); ticks > 0; --ticks)
                script << "clock\n";
            break;
        case 5:
            script << "start\n";
            break;
        case 6:
            script << "activate\n";
            break;
        case 7:
            script << "width "
                   << (roll(3) == 0 ? kUsualOuterWidth : 400 + static_cast<int>(roll(1200)))
                   << '\n';
            break;
        case 8:
            script << "fail " << (roll(6) == 0 ? std::string("all") : std::to_string(roll(24)))
                   << '\n';
            break;
        case 9:
            script << "heal all\n";
            break;
        default:
            script << "dump\n";
            break;
        }
    }
    script << "dump\n";
    return script.str();
}

} // namespace mrkuz::replay
