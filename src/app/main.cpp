// Mr Kuz: get ready for work and leave the house before the time runs out.
#include "Program.h"
#include "StartupGuards.h"

#include <QApplication>

int main(int argc, char** argv) {
    mrkuz::guardDescriptors();
    QApplication app(argc, argv);
    if (!mrkuz::displayIsUsable())
        return 1;
    QApplication::setApplicationName(QStringLiteral("MrKuz"));
    // Ties the window to its menu entry (and so its icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.mrkuz.MrKuz"));

    mrkuz::Program program;
    program.start();
    return app.exec();
}
