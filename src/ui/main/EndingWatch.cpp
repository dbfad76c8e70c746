/*
 * Compares the game's state before and after each change to give at most one ending per game;
 * flags kept between calls tell START and leave() whether a game in progress is being dropped.
 */
#include "EndingWatch.h"

#include <utility>

namespace mrkuz::ui {

std::optional<Ending> EndingWatch::showChange(const GameState& before, const GameState& now,
                                              Cause cause) {
    if (cause == Cause::Start) {
        // Has to be read before the next line clears both flags.
        const bool left = begun_ && !ended_;
        begun_ = ended_ = false;
        started_ = true;
        return left ? std::optional(Ending::Unfinished) : std::nullopt;
    }
    if (ended_)
        return std::nullopt;
    // A picture already shown before the change doesn't count; if several appear at once, the
    // first test below wins.
    const auto came = [&](Obj o) { return now.isShown(o) && !before.isShown(o); };
    std::optional<Ending> ending;
    if (came(Obj::ImageKoniec))
        ending = Ending::Won;
    else if (came(Obj::ImageDead))
        ending = Ending::Bomb;
    else if (came(Obj::ImageBoss))
        ending = Ending::Late;
    if (ending) {
        ended_ = true;
        return ending;
    }
    const bool played = now.heroX != before.heroX || now.heroTop != before.heroTop ||
                        now.shown != before.shown || now.QuestStage != before.QuestStage ||
                        now.remarks != before.remarks;
    // Clock ticks before START don't begin a game, but a step that changes something does.
    if ((cause == Cause::Step && played) ||
        (cause == Cause::Clock && started_ && now.timeLeft < before.timeLeft))
        begun_ = true;
    return std::nullopt;
}

std::optional<Ending> EndingWatch::leave() {
    const bool left = begun_ && !ended_;
    begun_ = false;
    // A second leave() then gives nothing.
    ended_ = true;
    return left ? std::optional(Ending::Unfinished) : std::nullopt;
}

} // namespace mrkuz::ui
