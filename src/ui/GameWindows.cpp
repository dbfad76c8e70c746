#include "GameWindows.h"

namespace mrkuz::ui {

GameWindows::GameWindows(CuePlayer& sound, ErrorReporter& errors, std::string soundDir)
    : MainForm(sound, errors, std::move(soundDir)), AboutBox(&MainForm), Reklama(&AboutBox, &MainForm),
      OKBottomDlg(&MainForm) {
    MainForm.setDialogs([this] { OKBottomDlg.present(); }, [this] { AboutBox.present(); });
}

} // namespace mrkuz::ui
