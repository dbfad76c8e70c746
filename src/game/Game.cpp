/*
 * Turns key presses, clicks and timer ticks into changes of one GameState. Walking and use pick
 * step lists from the rule tables by the hero's position and the quest stage, and run() carries
 * out a list step by step. A walking step passes false to visit() for the approach lists, UseClick
 * passes true for the use lists. FormActivate has to come before the first step right, because it
 * supplies the width that limits that step. A cue that throws cuts short both its list and the
 * handler.
 */
#include "Game.h"

#include <algorithm>

namespace mrkuz {

// The player is kept by reference, so it must outlive the game.
Game::Game(CuePlayer& player, std::string soundDir) : player_(player) {
    for (const SceneObject& o : kSceneObjects)
        state_.shown[index(o.obj)] = o.shownAtStart;
    state_.statusText = rules::kOpeningText;
    state_.SoundDir = std::move(soundDir);
    FormCreate();
}

void Game::FormCreate() {
    setTimeLeft(kFullTime);
    state_.QuestStage = 0;
    state_.BathroomDark = true;
}

void Game::FormActivate(int outerWidth) {
    state_.WalkFrame = 1;
    state_.WindowWidth = outerWidth;
}

void Game::FormKeyDown(int keyCode) {
    switch (keyCode) {
    case key::kRight:
        walkRight();
        break;
    case key::kLeft:
        walkLeft();
        break;
    case key::kUp:
        // The lift tests the position the stairs have left, not the one before the key press.
        UseStairs(true);
        UseLift(true);
        break;
    case key::kDown:
        UseLift(false);
        UseStairs(false);
        break;
    case key::kSpace:
        UseClick();
        break;
    default:
        break;
    }
}

void Game::walkRight() {
    state_.walkArmed = true;
    state_.FacingLeft = false;
    state_.heroX += walk::kStep;
    state_.heroX = std::min(state_.heroX, state_.WindowWidth - walk::kRightMargin);
    // The stop may put the hero back to kGroundStopX, so it runs before the hotspots, which must
    // see where he ends up.
    CheckGroundStop();
    for (Spot spot : kRightStepChecks)
        visit(spot, false);
}

void Game::walkLeft() {
    state_.walkArmed = true;
    state_.FacingLeft = true;
    state_.heroX -= walk::kStep;
    state_.heroX = std::max(state_.heroX, walk::kLeftLimit);
    // Comes before the hotspots because the dark door sets the hero to 540, and they must test
    // that corrected place.
    BathroomDoor(true, state_.BathroomDark);
    for (Spot spot : kLeftStepChecks)
        visit(spot, false);
}

void Game::FormKeyUp(int /*keyCode*/) {
    // Frame 0 replaces the picture at once, but walkArmed stays as it is, so a pending tick can
    // still put a walking frame over it.
    state_.pictureOf[index(Obj::ImageKuz)] = walkingFrame(state_.FacingLeft, 0);
}

void Game::TimerFazyTimer() {
    state_.pictureOf[index(Obj::ImageKuz)] = walkingFrame(state_.FacingLeft, state_.WalkFrame);
    // Advances after the picture is set and wraps 7 to 0: the first tick after FormActivate shows
    // frame 1 and stores 2.
    state_.WalkFrame = (state_.WalkFrame + 1) % 8;
    state_.walkArmed = false;
}

void Game::UseStairs(bool up) {
    if (up && heroAt(kStairsFoot)) {
        state_.heroX = kStairsHeadX;
        state_.heroTop = row::kFirstFloor;
    }
    if (!up && heroAt(kStairsHead)) {
        state_.heroX = kStairsFootX;
        state_.heroTop = row::kGround;
    }
}

void Game::UseLift(bool up) {
    if (!kLiftShaft.contains(state_.heroX))
        return;
    int& top = state_.heroTop;
    // From the far end of the travel first, so that one call moves one row.
    if (up) {
        // From kGround only the last of the three tests matches. In the opposite order each
        // assignment would satisfy the next test, and one press would carry the hero from kGround
        // to kTop.
        if (top == row::kSecondFloor)
            top = row::kTop;
        if (top == row::kFirstFloor)
            top = row::kSecondFloor;
        if (top == row::kGround)
            top = row::kFirstFloor;
    } else {
        if (top == row::kFirstFloor)
            top = row::kGround;
        if (top == row::kSecondFloor)
            top = row::kFirstFloor;
        if (top == row::kTop)
            top = row::kSecondFloor;
    }
}

void Game::CheckGroundStop() {
    if (!heroAt(kGroundStop))
        return;
    state_.heroX = kGroundStopX;
    if (state_.isShown(Obj::ImageKoniec))
        run(rules::kCongratulation);
}

void Game::BathroomDoor(bool walkingLeft, bool dark) {
    if (walkingLeft && !dark && heroAt(kBathroomDoor))
        run(rules::kEnterBathroom);
    if (!walkingLeft && !dark && state_.isShown(Obj::ImageWC))
        run(rules::kLeaveBathroom);
    // Cannot follow either list above within one call: both need `dark` to be false, and it is a
    // copy that their steps do not change. It answers a use at the door as well as a step left.
    if (dark && heroAt(kBathroomDoor))
        run(rules::kDarkDoor);
}

void Game::visit(Spot spot, bool use) {
    const Hotspot& h = hotspot(spot);
    for (const SpotCheck& check : h.checks) {
        // Tested inside the loop because a list can change the stage: using the kitchen at stage 6
        // sets 7, so its second check, for stage 8, has to wait for the kettle.
        if (!heroAt(h.place) || !check.stages.contains(state_.QuestStage))
            continue;
        if (check.onlyWhileShown && !state_.isShown(*check.onlyWhileShown))
            continue;
        run(use ? check.use : check.approach);
    }
}

void Game::UseClick() {
    if (!state_.useEnabled)
        return;
    BathroomDoor(false, state_.BathroomDark);
    // The loop goes on even after a list has disabled Use; the place and stage tests in visit()
    // decide about the remaining hotspots.
    for (Spot spot : kUseOrder)
        visit(spot, true);
}

void Game::Label1Click() {
    // Has to run before the restart, whose steps neither hide ImageWC nor keep the bathroom lit.
    // Without it, START pressed in the bathroom would leave ImageWC shown.
    BathroomDoor(false, state_.BathroomDark);
    run(rules::kRestart);
    // The window repaints the house after every event, so nothing is left to
    // do here for the picture.
}

void Game::Timer1Timer() {
    // A late ending whose cue could not be played leaves the bar empty. The
    // bar cannot go below zero, so rather than retrying (and reporting) the
    // late ending every second, the clock keeps the bar at zero and tries
    // again at the late ending's own pace, every ten ticks.
    if (state_.timeLeft == 0 && --lateEndingRetryIn_ > 0)
        return;
    setTimeLeft(state_.timeLeft - 1);
    if (state_.timeLeft == 0) {
        // Set before the list runs, because a failing cue throws past whatever follows. The next
        // nine ticks then count 10 down to 1 and return, and the tenth reaches 0 and tries again.
        // When the cue plays, the list itself sets the bar to 10.
        lateEndingRetryIn_ = kLateEndingRepeat;
        run(rules::kLateEnding);
    }
}

void Game::PlayCue(Cue cue) {
    player_.open(state_.SoundDir, cue);
    player_.play();
}

void Game::setTimeLeft(int value) {
    // The clamp turns a retry tick's 0 - 1 back into 0, which Timer1Timer needs to reach the late
    // ending again.
    state_.timeLeft = std::clamp(value, 0, kFullTime);
}

void Game::run(Steps list) {
    for (const Step& step : list)
        run(step);
}

void Game::run(const Step& step) {
    using Op = Step::Op;
    switch (step.op) {
    case Op::Show:
        state_.shown[index(step.obj)] = true;
        break;
    case Op::Hide:
        state_.shown[index(step.obj)] = false;
        break;
    case Op::Copy: {
        // A copy of a copy is a copy of the original picture.
        const auto& source = state_.pictureOf[index(step.from)];
        // Keeps pictureOf one level deep: if A shows B's picture, a copy made from A records B, so
        // a later change to A does not reach it.
        state_.pictureOf[index(step.obj)] = source ? *source : step.from;
        break;
    }
    case Op::Text:
        state_.statusText = step.text;
        ++state_.remarks;
        break;
    case Op::Cue:
        PlayCue(step.cue);
        break;
    case Op::EnableUse:
        state_.useEnabled = true;
        break;
    case Op::DisableUse:
        state_.useEnabled = false;
        break;
    case Op::Stage:
        state_.QuestStage = step.value;
        break;
    case Op::StageIf:
        // Guards against moving the quest backwards: entering the bathroom turns stage 4 into 5,
        // while a later visit at stage 7 leaves 7 alone.
        if (state_.QuestStage == step.when)
            state_.QuestStage = step.value;
        break;
    case Op::ShowIfStage:
        // Lets the clock appear on leaving the bathroom at stage 5 without bringing it back once
        // it has been taken at stage 6.
        if (state_.QuestStage == step.when)
            state_.shown[index(step.obj)] = true;
        break;
    case Op::BathroomDark:
        state_.BathroomDark = step.value != 0;
        break;
    case Op::HeroX:
        state_.heroX = step.value;
        break;
    case Op::HeroTop:
        state_.heroTop = step.value;
        break;
    case Op::TimeLeft:
        setTimeLeft(step.value);
        break;
    case Op::SetStartColour:
        state_.startColour = step.colour;
        break;
    }
}

} // namespace mrkuz
