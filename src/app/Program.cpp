#include "Program.h"

#include "IdleWork.h"
#include "SoundDir.h"

#include <QCoreApplication>

namespace mrkuz {

namespace {
// The sound folder lies beside the real program file, wherever a link to it
// was started from.
std::string soundDir() {
    return soundDirFor(QCoreApplication::applicationFilePath().toStdString());
}
} // namespace

Program::Program() : windows(sound, errorBox, soundDir()) {
    // The sound menu's choice only changes what is heard, never which cues
    // are opened.
    auto& form = windows.MainForm;
    QObject::connect(&form, &ui::TMainForm::soundChanged, &form,
                     [this, &form] { sound.setVolume(form.muted() ? 0 : form.volumePercent()); });
    sound.setVolume(form.muted() ? 0 : form.volumePercent());
    QObject::connect(&gamepad, &input::Gamepad::startPressed, &form, &ui::TMainForm::Label1Click);
}

void Program::start() {
    windows.MainForm.show();
    ui::idle::later([this] { sound.prepareOutput(); });
    ui::idle::later([this] { gamepad.start(); });
}

} // namespace mrkuz
