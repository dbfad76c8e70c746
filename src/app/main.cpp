// Mr Kuz: get ready for work and leave the house before the time runs out.
#include "Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MrKuz"));
    // Ties the window to its menu entry (and so its icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.mrkuz.MrKuz"));

    mrkuz::Program program;
    program.start();
    return app.exec();
}
