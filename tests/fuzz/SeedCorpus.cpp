// mrkuz-fuzz-seed SCRIPT OUT: writes the command bytes of a replay script, the
// form the fuzzer starts from.
#include "Events.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mrkuz-fuzz-seed SCRIPT OUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    std::stringstream script;
    script << in.rdbuf();
    try {
        const std::string bytes =
            mrkuz::robust::encode(mrkuz::robust::commandsOfScript(script.str()));
        std::ofstream(argv[2], std::ios::binary) << bytes;
        std::cout << argv[2] << ": " << bytes.size() << " bytes\n";
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
