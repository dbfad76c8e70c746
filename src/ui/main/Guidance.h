#pragma once

#include "Game.h"
#include "TimeLimits.h"

#include <QString>

namespace mrkuz::ui {

// The words that guide a player who cannot see the house: what the hero has
// reached, where to go next and how far, where an item has appeared, and how
// much time is left as the bar runs down. Spoken only, never written.

// The goal key (C): the next thing to do and the way there from the hero,
// "dyskietka, parter, korytarz: dwa piętra niżej, winda 9 kroków w lewo";
// how to play again once the game has ended.
QString goalSaid(const GameState& state);

// What a step has brought the hero to: the hotspot Space now uses
// ("dyskietka, Spacja"), the bomb, the way out of the bathroom, the stairs'
// foot or head or the lift. Empty when he reached nothing new.
QString arrivalSaid(const GameState& before, const GameState& now);

// Where the items that have just come into view lie ("list: poddasze,
// sypialnia"), those at the hero's own feet left out.
QString revealedSaid(const GameState& before, const GameState& now);

// "Zostało 60 s" as the clock passes 60, 30 or 10 seconds left during play.
QString countdownSaid(const GameState& before, const GameState& now,
                      int timeLimit = kGamesOwnTimeLimit);

// The plain words of an ending that has just come: the death after the
// explosion, the win.
QString endingSaid(const GameState& before, const GameState& now);

// "ściana": a walking step that could not move the hero.
QString wallSaid();

// What a key of the game that changed nothing has met, so that no key goes
// unanswered: no stairs or lift for Up or Down, nothing to use for Space,
// the bathroom for an arrow. Empty for any other key or change.
QString idleKeySaid(const GameState& before, const GameState& now, int key);

// How the game ended, once it has, and that START begins again: the first
// ending counts (the boss who comes after the bomb or the win is no second
// one). Empty while the game goes on.
QString endingNowSaid(const GameState& state);

// "1 krok", "3 kroki", "12 kroków".
QString stepsSaid(int n);

// Whether the game has ended (won, killed, late) and waits for START.
bool gameOver(const GameState& state);

} // namespace mrkuz::ui
