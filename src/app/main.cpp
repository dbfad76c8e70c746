// Mr Kuz: get ready for work and leave the house before the time runs out.
#include "BridgeMessages.h"
#include "CommandLine.h"
#include "Display.h"
#include "FontsAhead.h"
#include "LargeBlocks.h"
#include "PixelTransport.h"
#include "Program.h"
#include "QuitSignals.h"
#include "RunningGame.h"
#include "ScaleFactors.h"
#include "SessionBus.h"
#include "StartupGuards.h"
#include "ToolkitStart.h"

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The whole of `text` on `stream`, or false (a full disk, a closed output).
bool writeWhole(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
                         std::size_t(bytes.size());
    return std::fflush(stream) == 0 && written && std::ferror(stream) == 0;
}

} // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // One heap for all the threads: the program's few threads (the font
    // configuration read ahead, the first frame's pictures, the sound)
    // allocate little, and each would otherwise be given a heap of its own
    // that keeps the pages it has touched. The player's own setting wins.
    if (const char* tunables = std::getenv("GLIBC_TUNABLES");
        std::getenv("MALLOC_ARENA_MAX") == nullptr &&
        (tunables == nullptr || std::strstr(tunables, "arena_max") == nullptr))
        mallopt(M_ARENA_MAX, 1);
#endif
    // The command line and the display are looked at before the toolkit
    // opens the window system, which would abort the program without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const mrkuz::CommandLine commandLine = mrkuz::parseCommandLine(arguments);
    if (!commandLine.run) {
        if (!writeWhole(stdout, commandLine.output)) {
            std::fprintf(stderr, "mrkuz: cannot write to standard output: %s\n",
                         std::strerror(errno != 0 ? errno : EIO));
            return 1;
        }
        std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
        return commandLine.exitCode;
    }
    mrkuz::keepLargeBlocksApart();
    mrkuz::guardDescriptors();
    if (!mrkuz::guardThreads())
        return 1;
    for (const QString& line : mrkuz::dropUnusableScaleFactors())
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    if (const auto problem = mrkuz::displayProblem()) {
        std::fprintf(stderr, "mrkuz: cannot open the display: %s\n",
                     problem->toLocal8Bit().constData());
        return 1;
    }
    if (const auto problem = mrkuz::sessionBusProblem()) {
        std::fprintf(stderr, "mrkuz: %s; going on without the session bus (no screen reader)\n",
                     problem->toLocal8Bit().constData());
        mrkuz::doWithoutTheSessionBus();
    }

    // A game already on this display is brought forward rather than covered
    // by a second window, unless the player asks for one.
    const QString runningGame =
        commandLine.options.newWindow ? QString() : mrkuz::runningGameSocket();
    QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    if (activationToken.isEmpty())
        activationToken = qgetenv("DESKTOP_STARTUP_ID");
    switch (mrkuz::bringRunningGameForward(runningGame, activationToken)) {
    case mrkuz::RunningGame::BroughtUp:
        std::printf("mrkuz: the game is already running on this display and has been brought "
                    "forward (--new-window starts another)\n");
        return 0;
    case mrkuz::RunningGame::NotAnswering:
        std::fprintf(stderr, "mrkuz: the game running on this display does not answer; "
                             "starting another\n");
        break;
    case mrkuz::RunningGame::None:
        break;
    }

    // The kept settings say how large the window opens, and with that how
    // its pixels are best sent, which the toolkit takes as it starts.
    const QString settingsFile = mrkuz::settingsFile();
    mrkuz::Settings kept = mrkuz::loadSettings(settingsFile);
    mrkuz::choosePixelTransport(mrkuz::opensLarge(commandLine.options, kept));

    // The environment is complete by now: the font thread reads it, and no
    // variable may change while another thread reads them.
    mrkuz::FontsAhead fonts;
    std::optional<QApplication> app;
    {
        const mrkuz::ToolkitStart starting;
        app.emplace(argc, argv);
    }
    mrkuz::sayBridgeErrorsOnce();
    if (!mrkuz::displayIsUsable() || !mrkuz::guardThreadPool())
        return 1;
    QApplication::setApplicationName(QStringLiteral("MrKuz"));
    // Ties the window to its menu entry (and so its icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.mrkuz.MrKuz"));

    fonts.wait();
    int status = 0;
    {
        const mrkuz::QuitSignals quitSignals;
        mrkuz::Program program;
        program.keepSettings(commandLine.options, std::move(kept), settingsFile);
        program.start();
        const mrkuz::RunningGameListener laterStarts(
            mrkuz::runningGameSocket(),
            [&program](const QByteArray& token) { program.windows.MainForm.bringForward(token); });
        status = QApplication::exec();
    }
    // Qt 6.4's Wayland client can hang for good taking its display down (its
    // event thread and this one each wait for the other to read). All the
    // game keeps is written by now: on Wayland the toolkit is left as it is.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        mrkuz::QuitSignals::endAsSignalled();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    app.reset();
    mrkuz::QuitSignals::endAsSignalled();
    return status;
}
