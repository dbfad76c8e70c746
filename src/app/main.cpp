// Mr Kuz: get ready for work and leave the house before the time runs out.
#include "CommandLine.h"
#include "Display.h"
#include "FontsAhead.h"
#include "Program.h"
#include "StartupGuards.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// While the toolkit opens the window system, its complaints are held back:
// should it give up (a display that refuses the connection, say, which the
// look at the environment cannot tell), the player gets one clear line and
// exit status 1 instead of the toolkit's abort.
QtMessageHandler toolkitHandler = nullptr;
QString heldBack;
int realStderr = 2; // the window system's own libraries write to stderr too

void whileOpeningTheDisplay(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type != QtFatalMsg) {
        heldBack += message.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
        return;
    }
    QString why = heldBack.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (why.isEmpty())
        why = message.section(QLatin1Char('\n'), 0, 0).trimmed();
    dprintf(realStderr, "mrkuz: cannot open the display: %s\n", why.toLocal8Bit().constData());
    (void)context;
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv) {
    mrkuz::guardDescriptors();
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

    // On X11 the window's updates are small (a step, a second of the time
    // bar): sent through the connection they cost next to nothing, while
    // Qt's shared-memory path wakes its event reader, and then the window
    // once more, for every one of them, each second of an idle game
    // included. The player's own setting of the variable wins.
    mrkuz::FontsAhead fonts;

    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    toolkitHandler = qInstallMessageHandler(whileOpeningTheDisplay);
    realStderr = dup(STDERR_FILENO);
    const int nowhere = realStderr >= 0 ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
    if (nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QApplication app(argc, argv);
    if (nowhere >= 0)
        dup2(realStderr, STDERR_FILENO);
    if (realStderr >= 0)
        close(realStderr);
    realStderr = STDERR_FILENO;
    qInstallMessageHandler(toolkitHandler);
    if (!heldBack.isEmpty())
        std::fputs(heldBack.toLocal8Bit().constData(), stderr);
    if (!mrkuz::displayIsUsable())
        return 1;
    QApplication::setApplicationName(QStringLiteral("MrKuz"));
    // Ties the window to its menu entry (and so its icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.mrkuz.MrKuz"));

    fonts.wait();
    mrkuz::Program program;
    program.keepSettings(commandLine.options);
    program.start();
    return app.exec();
}
