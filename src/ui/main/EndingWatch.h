#pragma once

#include "Game.h"
#include "Results.h"

#include <optional>

namespace mrkuz::ui {

// How each game the window shows comes to an end, once a game: won, the
// bomb, late, or left unfinished. A game counts as begun once the player has
// played it: a step of the hero (or Use) has changed something, or a second
// has passed since the player pressed START. One that had begun and is left
// by START or by quitting before its ending is unfinished; what follows an
// ending (the boss who comes after the win or the bomb) is not counted again.
class EndingWatch {
public:
    enum class Cause { Other, Step, Clock, Start };

    // The ending the change from `before` to `now` brought, if any.
    std::optional<Ending> showChange(const GameState& before, const GameState& now, Cause cause);
    // The program ends: the game shown is left.
    std::optional<Ending> leave();

private:
    bool begun_ = false;
    bool ended_ = false;
    bool started_ = false; // the player pressed START for this game
};

} // namespace mrkuz::ui
