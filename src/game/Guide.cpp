/*
 * Works out what the player should do next and which arrow keys lead there, without touching the
 * running game. nextGoal searches the rule tables for a list that advances the current stage, and
 * routeTo then tries key presses on a private Game until one reaches that goal. Because both read
 * the tables and run the real handlers, a changed rule or place carries over to the guidance. The
 * private game gets a silent player, so trying a step neither sounds nor fails on a cue.
 */
#include "Guide.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace mrkuz {

namespace {

// The copy of the game a route is tried on makes no sound.
class Unheard final : public CuePlayer {
public:
    void open(std::string_view, Cue) override {}
    void play() override {}
};

bool inHouse(const GameState& s) {
    return s.isShown(Obj::ImageDom);
}
bool inBathroom(const GameState& s) {
    return s.isShown(Obj::ImageWC) && !inHouse(s);
}
bool ended(const GameState& s) {
    return s.isShown(Obj::ImageDead) || s.isShown(Obj::ImageBoss) || s.isShown(Obj::ImageKoniec);
}

// Whether `list` moves the game on from `stage`: to a later stage, or out of
// the house at the end.
bool advances(Steps list, int stage) {
    // Showing ImageKoniec counts because leaving the house sets no stage. At stage 13 the front
    // door's approach advances to 14; at 14 that same approach no longer does, and its use takes
    // over.
    return std::any_of(list.begin(), list.end(), [stage](const Step& step) {
        switch (step.op) {
        case Step::Op::Stage:
            return step.value > stage;
        case Step::Op::StageIf:
            return step.when == stage && step.value > stage;
        case Step::Op::Show:
            return step.obj == Obj::ImageKoniec;
        default:
            return false;
        }
    });
}

bool shows(Steps list, Obj obj) {
    return std::any_of(list.begin(), list.end(), [obj](const Step& step) {
        return step.op == Step::Op::Show && step.obj == obj;
    });
}
bool hides(Steps list, Obj obj) {
    return std::any_of(list.begin(), list.end(), [obj](const Step& step) {
        return step.op == Step::Op::Hide && step.obj == obj;
    });
}

// The hotspot whose approach or use at `stage` shows `obj`.
std::optional<Goal> revealing(Obj obj, int stage) {
    for (const Hotspot& h : kHotspots)
        for (const SpotCheck& check : h.checks) {
            if (!check.stages.contains(stage))
                continue;
            // The approach is preferred, since walking there is enough: for ImageDisk at stage 0
            // the computer's approach already shows it, and the goal needs no use.
            if (shows(check.approach, obj))
                return Goal{Target::Hotspot, h.spot, false, h.place};
            if (shows(check.use, obj))
                return Goal{Target::Hotspot, h.spot, true, h.place};
        }
    return std::nullopt;
}

template <class List> bool contains(const List& list, Spot spot) {
    return std::find(std::begin(list), std::end(list), spot) != std::end(list);
}

// Whether a press of `key` that left the hero as in `after` has brought him
// to `goal`: onto its place by a step that looks at it.
bool reaches(const Goal& goal, int key, const GameState& after) {
    // Tests the position after the press, so a stop or a door that has moved the hero back is
    // taken into account.
    if (!goal.place.holds(after.heroX, after.heroTop))
        return false;
    switch (goal.target) {
    case Target::BathroomDoor:
        // Only walkLeft lets the hero in through the door; a step right onto the same place does
        // nothing.
        return key == key::kLeft;
    case Target::BathroomExit:
        return false;
    case Target::Hotspot:
        // A place counts only if the step taken checks it: the disk is looked at on steps right,
        // the front door on steps left. Stairs and lift visit no hotspot, so arriving by them is
        // not enough.
        if (key == key::kRight)
            return contains(kRightStepChecks, goal.spot);
        if (key == key::kLeft)
            return contains(kLeftStepChecks, goal.spot);
        return false;
    }
    return false;
}

bool there(const GameState& s, const Goal& goal) {
    switch (goal.target) {
    case Target::BathroomExit:
        return inBathroom(s);
    case Target::BathroomDoor:
        // Standing at the door is not enough, as the hero enters by a step left that ends on it.
        return false;
    case Target::Hotspot:
        // A goal met by approach is never already reached, because only a new step triggers it.
        // For a use, Use must be enabled and no earlier hotspot in kUseOrder may claim it.
        return goal.needsUse && s.useEnabled && spotAtHand(s) == goal.spot;
    }
    return false;
}

} // namespace

std::optional<Goal> nextGoal(const GameState& s) {
    // Comes before the bathroom test: a late ending in the bathroom leaves ImageWC shown with the
    // house hidden, which inBathroom would accept.
    if (ended(s))
        return std::nullopt;
    if (inBathroom(s))
        return Goal{Target::BathroomExit, Spot::Computer, true, kBathroomDoor};
    const int stage = s.QuestStage;
    for (const Hotspot& h : kHotspots)
        for (const SpotCheck& check : h.checks) {
            if (!check.stages.contains(stage))
                continue;
            if (advances(check.approach, stage))
                return Goal{Target::Hotspot, h.spot, false, h.place};
            if (!advances(check.use, stage))
                continue;
            // The use is still out of reach while its object is hidden, so the goal becomes the
            // hotspot that shows it. At stage 0 the disk leads to the computer first.
            if (check.onlyWhileShown && !s.isShown(*check.onlyWhileShown))
                return revealing(*check.onlyWhileShown, stage);
            return Goal{Target::Hotspot, h.spot, true, h.place};
        }
    // The lit bathroom, walked into from the right.
    if (!s.BathroomDark && advances(rules::kEnterBathroom, stage))
        return Goal{Target::BathroomDoor, Spot::Computer, false, kBathroomDoor};
    return std::nullopt;
}

std::optional<Spot> spotAtHand(const GameState& s) {
    for (Spot spot : kUseOrder) {
        const Hotspot& h = hotspot(spot);
        if (!h.place.holds(s.heroX, s.heroTop))
            continue;
        for (const SpotCheck& check : h.checks)
            if (check.stages.contains(s.QuestStage) && !check.use.empty() &&
                (!check.onlyWhileShown || s.isShown(*check.onlyWhileShown)))
                return spot;
    }
    return std::nullopt;
}

std::optional<Spot> spotOfItem(Obj item) {
    for (const Hotspot& h : kHotspots)
        for (const SpotCheck& check : h.checks)
            if (hides(check.use, item))
                return h.spot;
    return std::nullopt;
}

int pointIn(const XRange& range) {
    // Stays strictly inside an open end: between(180, 230) gives 205, rightOf(660) gives 661,
    // leftOf(70) gives 69. A range with no bounds gives 0.
    if (range.above && range.below)
        return (*range.above + *range.below) / 2;
    if (range.above)
        return *range.above + 1;
    if (range.below)
        return *range.below - 1;
    return 0;
}

GameState walked(const GameState& state, const std::vector<int>& keys) {
    Unheard unheard;
    Game probe(unheard, state.SoundDir);
    // Replaces everything the constructor set up, including WindowWidth, so the copy needs no
    // FormActivate before it walks.
    probe.state() = state;
    for (int key : keys)
        probe.FormKeyDown(key);
    return probe.state();
}

std::optional<std::vector<int>> routeTo(const GameState& state, const Goal& goal) {
    if (there(state, goal))
        return std::vector<int>{};
    if (!inHouse(state))
        return std::nullopt;
    using Spotting = std::pair<int, int>; // the hero's left edge and row
    // How a position was first reached, which in a breadth-first search is also by the fewest
    // presses.
    struct Came {
        Spotting from;
        int key;
    };
    Unheard unheard;
    Game probe(unheard, state.SoundDir);
    const Spotting start{state.heroX, state.heroTop};
    std::map<Spotting, Came> cameFrom;
    std::deque<Spotting> next{start};
    // Follows cameFrom back to the start, collecting keys last first. If Up led to `at` and Right
    // finished, it gathers Right, Up and returns Up, Right.
    const auto walkBack = [&](Spotting at, int lastKey) {
        std::vector<int> keys{lastKey};
        while (at != start) {
            const Came& c = cameFrom.at(at);
            keys.push_back(c.key);
            at = c.from;
        }
        std::reverse(keys.begin(), keys.end());
        return keys;
    };
    while (!next.empty()) {
        const Spotting at = next.front();
        next.pop_front();
        for (int key : {key::kLeft, key::kRight, key::kUp, key::kDown}) {
            // Each press starts from the caller's state with only the position replaced, so stages
            // or pictures changed by one trial do not leak into the next.
            probe.state() = state;
            probe.state().heroX = at.first;
            probe.state().heroTop = at.second;
            probe.FormKeyDown(key);
            const GameState& after = probe.state();
            // Tested before inHouse, because stepping into the lit bathroom hides the house and
            // yet is the goal for BathroomDoor.
            if (reaches(goal, key, after))
                return walkBack(at, key);
            const Spotting to{after.heroX, after.heroTop};
            // Known positions are skipped, among them a step against a wall that did not move the
            // hero. With both walking directions limited, this makes the search end.
            if (!inHouse(after) || to == start || cameFrom.contains(to))
                continue;
            cameFrom.emplace(to, Came{at, key});
            next.push_back(to);
        }
    }
    return std::nullopt;
}

} // namespace mrkuz
