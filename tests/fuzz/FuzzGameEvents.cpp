// libFuzzer entry: the input bytes are a list of commands (see Events.h),
// played against the rules from a fresh start and checked after every one.
// At exit it says how many events it played in all, which says more about a
// run than its number of inputs.
#include "Events.h"

#include <cstdio>
#include <cstdlib>
#include <variant>

namespace {
unsigned long long eventsPlayed = 0;
void sayHowManyEvents() {
    std::fprintf(stderr, "stat::events_played: %llu\n", eventsPlayed);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(sayHowManyEvents);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrkuz::robust;
    const std::vector<Command> commands = decode(data, size);
    CheckedGame game;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        eventsPlayed += std::holds_alternative<mrkuz::Event>(commands[i]);
        if (const auto broken = game.play(commands[i])) {
            std::fprintf(stderr, "rule broken by command %zu (%s): %s\n", i,
                         mrkuz::replay::describe(commands[i]).c_str(), broken->c_str());
            std::abort();
        }
    }
    return 0;
}
