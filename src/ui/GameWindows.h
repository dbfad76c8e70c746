#pragma once

#include "AboutBox.h"
#include "ErrorBox.h"
#include "MainForm.h"
#include "OKBottomDlg.h"
#include "Reklama.h"

#include <array>
#include <memory>
#include <string>

namespace mrkuz::ui {

// The game and the program's four windows: the main window, then the About box, the
// advertisement and the game description, all hidden. The dialogs are made,
// in that order, right after the main window's first frame (they cost as
// much to set up as the main window itself), or at once when asked for
// before that.
class GameWindows {
public:
    GameWindows(CuePlayer& sound, ErrorReporter& errors, std::string soundDir);

    // The game the main window shows; it outlives the windows.
    GameSession Session;
    TMainForm MainForm;
    TAboutBox& AboutBox();
    TReklama& Reklama();
    TOKBottomDlg& OKBottomDlg();

private:
    void createDialogs();
    std::array<TFixedDialog*, 3> dialogs() const;

    // Declared after the main window, their parent, so they go first.
    std::unique_ptr<TAboutBox> aboutBox_;
    std::unique_ptr<TReklama> reklama_;
    std::unique_ptr<TOKBottomDlg> okBottomDlg_;
};

} // namespace mrkuz::ui
