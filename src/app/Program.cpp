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

Program::Program() : windows(sound, errorBox, soundDir()) {}

void Program::start() {
    windows.MainForm.show();
    ui::idle::later([this] { sound.prepareOutput(); });
}

} // namespace mrkuz
