// Mr Kuz: get ready for work and leave the house before the time runs out.
#include "GameWindows.h"
#include "SdlCuePlayer.h"
#include "SoundDir.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MrKuz"));
    // Ties the window to its menu entry (and so its icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.mrkuz.MrKuz"));

    mrkuz::SdlCuePlayer sound;
    mrkuz::ui::MessageBoxReporter errorBox;
    // The sound folder lies beside the real program file, wherever a link to
    // it was started from.
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    mrkuz::ui::GameWindows windows(sound, errorBox, mrkuz::soundDirFor(program));

    windows.MainForm.show();
    return app.exec();
}
