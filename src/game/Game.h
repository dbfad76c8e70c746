#pragma once

#include "CuePlayer.h"
#include "Hotspots.h"
#include "SceneObjects.h"
#include "Steps.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace mrkuz {

namespace key {
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
// The five keys the rules act on, in the order the key handler tries them.
inline constexpr std::array<int, 5> kGameKeys{kRight, kLeft, kUp, kDown, kSpace};
} // namespace key

inline constexpr int kFullTime = 300;        // seconds on the time bar at the start
inline constexpr int kLateEndingRepeat = 10; // the boss comes back every ten seconds

// The whole state of the game: the plain variables and everything the main
// window shows through its controls.
struct GameState {
    std::int32_t QuestStage = 0;
    bool BathroomDark = true;
    bool FacingLeft = false;
    std::int32_t WalkFrame = 0;
    std::int32_t WindowWidth = 0;
    std::string SoundDir;

    int heroX = walk::kStartX;
    int heroTop = row::kGround;
    std::array<bool, kObjectCount> shown{};
    // For a control that shows a copy of another control's picture (the hero
    // and the inventory slots), the control it was copied from.
    std::array<std::optional<Obj>, kObjectCount> pictureOf{};
    int timeLeft = kFullTime;
    bool useEnabled = false;
    std::string statusText;
    // How many times a rule has set the status text, so that a remark made
    // again word for word can be told from no remark at all.
    unsigned remarks = 0;
    StartColour startColour = StartColour::WindowText;
    bool walkArmed = true; // TimerFazy, armed as the window is created

    bool isShown(Obj o) const { return shown[index(o)]; }
};

// The game rules. Each public event method is one handler of the main window
// and runs its steps in order; a cue that cannot be played throws CueError
// out of the handler at that step, leaving the earlier steps done.
class Game {
public:
    // Creates the main window's state and runs its creation handler.
    Game(CuePlayer& player, std::string soundDir);

    const GameState& state() const { return state_; }
    // For arranging a scene directly (tests, fuzzing): the rules have no
    // other way in than the event methods.
    GameState& state() { return state_; }

    // Handlers of the main window.
    void FormActivate(int outerWidth);
    void FormKeyDown(int keyCode);
    void FormKeyUp(int keyCode);
    void UseClick();
    void Label1Click();
    void Timer1Timer();
    void TimerFazyTimer();

    // Movement.
    void UseStairs(bool up);
    void UseLift(bool up);
    void CheckGroundStop();

    // Hotspots: `use` false is an approach after a walking step, true the
    // Use action.
    void BathroomDoor(bool walkingLeft, bool dark);
    void ComputerSpot(bool use) { visit(Spot::Computer, use); }
    void DiskSpot(bool use) { visit(Spot::Disk, use); }
    void LetterSpot(bool use) { visit(Spot::Letter, use); }
    void LampSpot(bool use) { visit(Spot::Lamp, use); }
    void BombSpot(bool use) { visit(Spot::Bomb, use); }
    void ClockSpot(bool use) { visit(Spot::Clock, use); }
    void KitchenSpot(bool use) { visit(Spot::Kitchen, use); }
    void KettleSpot(bool use) { visit(Spot::Kettle, use); }
    void FrontDoorSpot(bool use) { visit(Spot::FrontDoor, use); }
    void UmbrellaSpot(bool use) { visit(Spot::Umbrella, use); }
    void BriefcaseSpot(bool use) { visit(Spot::Briefcase, use); }
    void KeySpot(bool use) { visit(Spot::Key, use); }

    void PlayCue(Cue cue);

private:
    void FormCreate();
    void walkRight();
    void walkLeft();
    void visit(Spot spot, bool use);
    void run(Steps list);
    void run(const Step& step);
    void setTimeLeft(int value);
    bool heroAt(const Place& place) const { return place.holds(state_.heroX, state_.heroTop); }

    CuePlayer& player_;
    GameState state_;
    int lateEndingRetryIn_ = 0;
};

} // namespace mrkuz
