/*
 * Makes the main window with the object and the three dialogs later, all together. An idle piece
 * or the first accessor call, whichever comes first, runs createDialogs(). That gives each dialog
 * the main window's scale and keeps visible ones in step with it.
 */
#include "GameWindows.h"

#include "IdleWork.h"

#include <QPointer>

namespace mrkuz::ui {

GameWindows::GameWindows(CuePlayer& sound, ErrorReporter& errors, std::string soundDir)
    : Session(sound, errors, std::move(soundDir)), MainForm(Session) {
    MainForm.setDialogs([this] { OKBottomDlg().present(); }, [this] { AboutBox().present(); });
    // A live form also vouches for this, as the form is a member of it; with the form gone, the
    // piece does nothing.
    idle::later([form = QPointer<TMainForm>(&MainForm), this] {
        if (form)
            createDialogs();
    });
}

void GameWindows::createDialogs() {
    // The first dialog stands for all three, so the idle piece changes nothing after an early
    // request.
    if (aboutBox_)
        return;
    aboutBox_ = std::make_unique<TAboutBox>(&MainForm);
    reklama_ = std::make_unique<TReklama>(aboutBox_.get(), &MainForm);
    okBottomDlg_ = std::make_unique<TOKBottomDlg>(&MainForm);
    // The dialogs come at the size the game is shown at; one open when the
    // player changes the size follows at once.
    const auto scale = [form = &MainForm] { return form->viewScale(); };
    for (TFixedDialog* dialog : dialogs())
        dialog->setScaleSource(scale);
    QObject::connect(&MainForm, &TMainForm::viewChanged, &MainForm, [this] {
        for (TFixedDialog* dialog : dialogs())
            if (dialog->isVisible())
                dialog->followScale();
    });
}

std::array<TFixedDialog*, 3> GameWindows::dialogs() const {
    return {aboutBox_.get(), reklama_.get(), okBottomDlg_.get()};
}

TAboutBox& GameWindows::AboutBox() {
    createDialogs();
    return *aboutBox_;
}

TReklama& GameWindows::Reklama() {
    createDialogs();
    return *reklama_;
}

TOKBottomDlg& GameWindows::OKBottomDlg() {
    createDialogs();
    return *okBottomDlg_;
}

} // namespace mrkuz::ui
