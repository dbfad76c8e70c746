#pragma once

#include "Game.h"

#include <optional>
#include <vector>

namespace mrkuz {

// What moves the game on from where it stands, read off the rules' own
// tables: the hotspot (or the bathroom door) whose approach or use takes the
// quest to its next stage, and the keys that walk the hero there. The window
// turns it into words for players who cannot see the house.

// A place that moves the game on: one of the hotspots, the bathroom door
// (walked onto from the right) or the way out of the bathroom (Space).
enum class Target : std::uint8_t { Hotspot, BathroomDoor, BathroomExit };

struct Goal {
    Target target = Target::Hotspot;
    Spot spot = Spot::Computer; // for a hotspot
    bool needsUse = false;      // the step there only offers "Użyj"; Space does it
    Place place{};              // where the hero has to get to

    bool operator==(const Goal&) const = default;
};

// The next thing to do; nothing once the game has ended (won, the bomb gone
// off, the boss come) until START.
std::optional<Goal> nextGoal(const GameState& state);

// The hotspot that "Użyj" would act on now, if any: the first, in the order
// the Use action tries them, whose place holds the hero and that has a use
// at this stage.
std::optional<Spot> spotAtHand(const GameState& state);

// The hotspot whose use picks up `item` (the diskette is taken at DiskSpot).
std::optional<Spot> spotOfItem(Obj item);

// The fewest key presses (arrow keys only) that bring the hero to `goal`
// from where he stands, found by playing them on a copy of the game: the
// stop, the dark door, the stairs, the lift and the walls are the rules'
// own. Empty when he is there already (Space is all that is left); nothing
// when he cannot get there by walking.
std::optional<std::vector<int>> routeTo(const GameState& state, const Goal& goal);

// The state the hero is left in by `keys`, played on a copy of the game.
GameState walked(const GameState& state, const std::vector<int>& keys);

// A point of `range` on which the hero stands inside it.
int pointIn(const XRange& range);

} // namespace mrkuz
