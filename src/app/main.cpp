// Mr Kuz: get ready for work and leave the house before the time runs out.
#include "CommandLine.h"
#include "Display.h"
#include "Program.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // The command line and the display are looked at before the toolkit
    // opens the window system, which would abort the program without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const mrkuz::CommandLine commandLine = mrkuz::parseCommandLine(arguments);
    if (!commandLine.run) {
        std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
        return commandLine.exitCode;
    }
    if (const auto problem = mrkuz::displayProblem()) {
        std::fprintf(stderr, "mrkuz: cannot open the display: %s\n",
                     problem->toLocal8Bit().constData());
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MrKuz"));
    // Ties the window to its menu entry (and so its icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.mrkuz.MrKuz"));

    mrkuz::Program program;
    program.keepSettings(commandLine.options);
    program.start();
    return app.exec();
}
