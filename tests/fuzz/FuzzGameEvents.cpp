// libFuzzer entry: the input bytes are a list of window events (see
// Events.h), played against the rules from a fresh start and checked after
// every one of them.
#include "Events.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrkuz::robust;
    const std::vector<Event> events = decode(data, size);
    CheckedGame game;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (const auto broken = game.play(events[i])) {
            std::fprintf(stderr, "rule broken by event %zu (%s): %s\n", i,
                         describe(events[i]).c_str(), broken->c_str());
            std::abort();
        }
    }
    return 0;
}
