#pragma once

#include "Event.h"
#include "Game.h"
#include "RecordingCuePlayer.h"

#include <gtest/gtest.h>
#include <string>

namespace mrkuz::test {

// The game as the window has it once its event loop runs: created and
// activated once with the usual outer width.
class GameFixture : public ::testing::Test {
protected:
    static constexpr int kOuterWidth = kUsualOuterWidth;

    RecordingCuePlayer sound;
    Game game{sound, "/opt/mrkuz/SOUND/"};
    GameState& s = game.state();

    GameFixture() { game.FormActivate(kOuterWidth); }

    void placeHero(int x, int top) {
        s.heroX = x;
        s.heroTop = top;
    }
    bool shown(Obj o) const { return s.isShown(o); }
    void press(int keyCode, int times = 1) {
        for (int i = 0; i < times; ++i)
            game.FormKeyDown(keyCode);
    }
    // A press whose cue fails: the error leaves the handler, as in the window.
    void pressExpectingCueError(int keyCode) { EXPECT_THROW(game.FormKeyDown(keyCode), CueError); }
};

} // namespace mrkuz::test
