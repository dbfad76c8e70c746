// The rules alone: the whole play-through script, parsed once, replayed
// through mrkuz::Game with a cue player that plays nothing. The figure is
// events (handler calls) per second.
#include "Game.h"
#include "RecordingCuePlayer.h"
#include "Script.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#ifndef MRKUZ_PLAYTHROUGH
#error "MRKUZ_PLAYTHROUGH names the play-through script"
#endif

namespace {

// The events of the script; its dumps and the driver's other commands are
// not the game's work.
std::vector<mrkuz::Event> loadScript() {
    std::vector<mrkuz::Event> events;
    std::ifstream in(MRKUZ_PLAYTHROUGH);
    for (std::string line; std::getline(in, line);)
        if (auto parsed = mrkuz::replay::parseLine(line); parsed.command)
            if (const auto* e = std::get_if<mrkuz::Event>(&*parsed.command))
                events.push_back(*e);
    return events;
}

void PlayThrough(benchmark::State& state) {
    static const std::vector<mrkuz::Event> events = loadScript();
    mrkuz::test::RecordingCuePlayer player;
    std::int64_t played = 0;
    bool finished = false;
    for (auto _ : state) {
        player.forget(); // what it noted of the play-through before
        mrkuz::Game game(player, "SOUND/");
        game.FormActivate(mrkuz::kUsualOuterWidth);
        for (const mrkuz::Event& e : events)
            mrkuz::apply(game, e, mrkuz::kUsualOuterWidth);
        played += static_cast<std::int64_t>(events.size());
        finished = game.state().QuestStage > 0;
        benchmark::DoNotOptimize(game.state().QuestStage);
    }
    state.counters["events/s"] = benchmark::Counter(double(played), benchmark::Counter::kIsRate);
    state.counters["events"] = double(played) / double(state.iterations());
    if (!finished)
        state.SkipWithError("the script did not get anywhere");
}
BENCHMARK(PlayThrough)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
