#pragma once

#include "ErrorBox.h"
#include "GameWindows.h"
#include "SdlCuePlayer.h"

#include <QObject>
#include <memory>

namespace mrkuz {

// Everything the running game is made of: its sound channel, its error box
// and its windows, set up as the program starts. `mrkuz` and its start-up
// benchmark both run exactly this.
struct Program {
    Program();
    ~Program();
    // Shows the main window; the rest follows once it is on the screen.
    void start();

    SdlCuePlayer sound;
    ui::MessageBoxReporter errorBox;
    ui::GameWindows windows;

private:
    std::unique_ptr<QObject> firstInput_;
};

} // namespace mrkuz
