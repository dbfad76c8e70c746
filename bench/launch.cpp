// Times programs from their start to their first painted frame with a clock
// outside them: the moment before the program is started, against the moment
// it prints ("first-frame-ns N", the same monotonic clock) as its window's
// first frame is on the screen. The programs are run in turns, RUNS rounds,
// so that a drift of the machine touches them alike.
//
//   mrkuz-bench-launch RUNS NAME=PROGRAM [ARGS...] :: NAME=PROGRAM [ARGS...] ...
//
// prints for each program "NAME median-ms MIN MAX".
#include "ProgramList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

struct Program {
    std::string name;
    std::vector<char*> argv;
    std::vector<double> ms;
};

// One run: the milliseconds from the start to the first frame, or a negative
// number when the program never said.
double runOnce(Program& p) {
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // What the programs say on the way (Qt's and the sound system's notes)
    // is not part of the figure.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const long long started = monotonicNs();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, p.argv[0], &actions, nullptr, p.argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed != 0) {
        close(out[0]);
        return -1;
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto at = text.find("first-frame-ns ");
    if (at == std::string::npos)
        return -1;
    const long long frame = std::atoll(text.c_str() + at + std::strlen("first-frame-ns "));
    return (frame - started) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM [ARGS...] [:: NAME=PROGRAM ...]\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    if (!readPrograms(argc, argv, 2, programs))
        return 2;

    // One round unmeasured: the files the programs read are in the cache
    // for every measured run alike.
    for (Program& p : programs)
        runOnce(p);
    for (int round = 0; round < runs; ++round)
        for (Program& p : programs) {
            const double ms = runOnce(p);
            if (ms < 0) {
                std::fprintf(stderr, "%s did not report its first frame\n", p.name.c_str());
                return 1;
            }
            p.ms.push_back(ms);
        }
    for (Program& p : programs) {
        std::sort(p.ms.begin(), p.ms.end());
        const std::size_t n = p.ms.size();
        const double median = n % 2 ? p.ms[n / 2] : (p.ms[n / 2 - 1] + p.ms[n / 2]) / 2;
        std::printf("%s %.2f %.2f %.2f\n", p.name.c_str(), median, p.ms.front(), p.ms.back());
    }
    return 0;
}
