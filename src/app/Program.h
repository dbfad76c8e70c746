#pragma once

#include "ErrorBox.h"
#include "GameWindows.h"
#include "Gamepad.h"
#include "SdlCuePlayer.h"

namespace mrkuz {

// Everything the running game is made of: its sound channel, its error box
// and its windows, set up as the program starts. `mrkuz` and its start-up
// benchmark both run exactly this.
struct Program {
    Program();
    // Shows the main window; the rest follows once it is on the screen.
    void start();

    SdlCuePlayer sound;
    ui::MessageBoxReporter errorBox;
    ui::GameWindows windows;
    // Looks for controllers at the clock's ticks until one is plugged in.
    input::Gamepad gamepad{windows.MainForm.clock()};
};

} // namespace mrkuz
