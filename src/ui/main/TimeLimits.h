#pragma once

#include <iterator>
#include <string_view>

// How long a game may last, as the player chooses (Gra > Czas, --time, the
// settings file). The time bar always runs from full to empty in the same
// 300 steps: at the game's own pace of a step a second, more slowly, or not
// at all.
namespace mrkuz {

// The time bar's steps, each a second at the game's own pace.
inline constexpr int kTimeBarSteps = 300;

// No limit: the time bar stays full.
inline constexpr int kNoTimeLimit = 0;

// The limits offered, in seconds: the game's own five minutes first.
inline constexpr int kTimeLimits[] = {kTimeBarSteps, 450, 600, kNoTimeLimit};

inline constexpr int kGamesOwnTimeLimit = kTimeBarSteps;

constexpr bool isTimeLimit(int seconds) {
    for (int limit : kTimeLimits)
        if (limit == seconds)
            return true;
    return false;
}

// How long a step of the time bar lasts under `limit`, given the game's own
// tick: 0 when the bar never moves.
constexpr int timeBarStepMs(int limit, int ownTickMs) {
    return limit * ownTickMs / kTimeBarSteps;
}

// The real seconds that `steps` of the time bar stand for under `limit`.
constexpr int realSecondsOf(int steps, int limit) {
    return steps * limit / kTimeBarSteps;
}

// How the command line and the settings file write a limit: "300", "450",
// "600" or "none".
constexpr std::string_view timeLimitCode(int limit) {
    switch (limit) {
    case 450:
        return "450";
    case 600:
        return "600";
    case kNoTimeLimit:
        return "none";
    default:
        return "300";
    }
}

// The limit a code stands for; -1 for none.
constexpr int timeLimitCoded(std::string_view code) {
    for (int limit : kTimeLimits)
        if (timeLimitCode(limit) == code)
            return limit;
    return -1;
}

static_assert(timeBarStepMs(kGamesOwnTimeLimit, 1000) == 1000);
static_assert(timeBarStepMs(450, 1000) == 1500 && timeBarStepMs(600, 1000) == 2000);
static_assert(realSecondsOf(60, 450) == 90 && realSecondsOf(300, kGamesOwnTimeLimit) == 300);

} // namespace mrkuz
