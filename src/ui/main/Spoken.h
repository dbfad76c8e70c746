#pragma once

#include "Game.h"
#include "TimeLimits.h"

#include <QString>

namespace mrkuz::ui {

// What the window says to a screen reader beside the remarks: the names of
// the things the player sees, the time left, what the hero carries and where
// he is, in the language chosen. None of it is ever written on the screen.

// The name of what a picture shows ("dyskietka", "klucz"); empty for
// a picture that is no thing (the scenes, the hero's frames).
QString thingName(Obj picture);

// The name of the scene that is shown ("dom", "łazienka", ...).
QString sceneName(const GameState& state);

// "Zostało 123 s".
// Under a longer time limit the seconds are the real ones the time bar
// stands for; with no limit, says so.
QString timeLeftSaid(const GameState& state, int timeLimit = kGamesOwnTimeLimit);

// The items in the shown inventory slots, slot 1 first, or "Nic nie niosę".
QString loadSaid(const GameState& state);

// The storey and the room a place of the house lies in ("parter, korytarz").
QString whereSaid(int x, int heroTop);

// The storey and the room the hero is in, and the stairs or the lift when he
// stands at one; "w łazience" while he is in the bathroom, and that the game
// is over once the bomb or the boss has ended it.
QString placeSaid(const GameState& state);

} // namespace mrkuz::ui
