#pragma once

#include "AboutBox.h"
#include "ErrorBox.h"
#include "MainForm.h"
#include "OKBottomDlg.h"
#include "Reklama.h"

#include <string>

namespace mrkuz::ui {

// The program's four windows, created in their order: the main window, then
// the About box, the advertisement and the game description, all hidden.
struct GameWindows {
    GameWindows(CuePlayer& sound, ErrorReporter& errors, std::string soundDir);

    TMainForm MainForm;
    TAboutBox AboutBox;
    TReklama Reklama;
    TOKBottomDlg OKBottomDlg;
};

} // namespace mrkuz::ui
