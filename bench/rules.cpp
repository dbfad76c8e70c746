// The rules alone: the whole play-through script, parsed once, replayed
// through mrkuz::Game with a cue player that plays nothing. The figure is
// events (handler calls) per second.
#include "CuePlayer.h"
#include "Game.h"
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

class SilentCuePlayer final : public mrkuz::CuePlayer {
public:
    void open(std::string_view, mrkuz::Cue) override {}
    void play() override {}
};

std::vector<mrkuz::replay::Command> loadScript() {
    std::vector<mrkuz::replay::Command> commands;
    std::ifstream in(MRKUZ_PLAYTHROUGH);
    for (std::string line; std::getline(in, line);)
        if (auto parsed = mrkuz::replay::parseLine(line); parsed.command)
            commands.push_back(*parsed.command);
    return commands;
}

constexpr int kOuterWidth = 751;

// Sends one command to the game as the main window would; returns whether it
// was an event of the game.
bool play(mrkuz::Game& game, const mrkuz::replay::Command& command) {
    using namespace mrkuz::replay;
    return std::visit(
        [&](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, KeyDown>)
                game.FormKeyDown(c.key);
            else if constexpr (std::is_same_v<C, KeyUp>)
                game.FormKeyUp(c.key);
            else if constexpr (std::is_same_v<C, Use>)
                game.UseClick();
            else if constexpr (std::is_same_v<C, Start>)
                game.Label1Click();
            else if constexpr (std::is_same_v<C, ClockTick>)
                game.Timer1Timer();
            else if constexpr (std::is_same_v<C, WalkTick>) {
                if (game.state().walkArmed)
                    game.TimerFazyTimer();
            } else if constexpr (std::is_same_v<C, Activate>)
                game.FormActivate(kOuterWidth);
            else
                return false;
            return true;
        },
        command);
}

void PlayThrough(benchmark::State& state) {
    static const std::vector<mrkuz::replay::Command> commands = loadScript();
    SilentCuePlayer player;
    std::int64_t events = 0;
    bool finished = false;
    for (auto _ : state) {
        mrkuz::Game game(player, "SOUND/");
        game.FormActivate(kOuterWidth);
        for (const auto& command : commands)
            events += play(game, command);
        finished = game.state().QuestStage > 0;
        benchmark::DoNotOptimize(game.state().QuestStage);
    }
    state.counters["events/s"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
    state.counters["events"] = double(events) / double(state.iterations());
    if (!finished)
        state.SkipWithError("the script did not get anywhere");
}
BENCHMARK(PlayThrough)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
