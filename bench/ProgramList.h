#pragma once

#include <cstdio>
#include <cstring>
#include <vector>

// The programs a benchmark starts in turns, from its command line:
// NAME=PROGRAM [ARGS...] [:: NAME=PROGRAM [ARGS...]]... from argv[first] on.
// `P` has a `name` and an `argv` (a list of char*, null-terminated here).
// False, with a line on stderr, when a NAME=PROGRAM is missing.
template <class P> bool readPrograms(int argc, char** argv, int first, std::vector<P>& programs) {
    for (int i = first; i < argc; ++i) {
        if (std::strcmp(argv[i], "::") == 0 || programs.empty()) {
            if (std::strcmp(argv[i], "::") == 0)
                ++i;
            if (i >= argc)
                break;
            char* eq = std::strchr(argv[i], '=');
            if (eq == nullptr) {
                std::fprintf(stderr, "expected NAME=PROGRAM, got %s\n", argv[i]);
                return false;
            }
            *eq = '\0';
            P program{};
            program.name = argv[i];
            program.argv = {eq + 1};
            programs.push_back(std::move(program));
            continue;
        }
        programs.back().argv.push_back(argv[i]);
    }
    for (P& p : programs)
        p.argv.push_back(nullptr);
    return true;
}
