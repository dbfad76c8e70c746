// mrkuz-replay: plays a script of window events against the game rules (or,
// with --window, through the real main window) and prints the state as JSON
// wherever the script says "dump".
#include "Replay.h"

#include <cstring>
#include <iostream>
#include <memory>

#ifdef MRKUZ_REPLAY_WINDOW
#include "Display.h"
#include "WindowTarget.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#endif

namespace {

constexpr const char* kUsage = "usage: mrkuz-replay [--window] < script";

#ifdef MRKUZ_REPLAY_WINDOW
// Qt ends the program with a fatal message when it cannot open the window
// system it was given; say so in one line and leave with status 1 instead
// of an abort.
void fatalIsAnError(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return; // the driver's output is its dumps, nothing else
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::fprintf(stderr,
                 "mrkuz-replay: cannot open a window system for --window (Qt platform \"%s\"); "
                 "QT_QPA_PLATFORM=offscreen needs no screen\n",
                 platform != nullptr && *platform != '\0' ? platform : "default");
    std::fflush(stderr);
    _exit(1);
}

int runInWindow(int argc, char** argv) {
    // A display that takes the connection and never answers would keep the
    // toolkit waiting for good: it is asked first, with a deadline.
    if (const auto problem = mrkuz::displayProblem()) {
        std::fprintf(stderr,
                     "mrkuz-replay: cannot open a window system for --window: %s; "
                     "QT_QPA_PLATFORM=offscreen needs no screen\n",
                     problem->toLocal8Bit().constData());
        return 1;
    }
    qInstallMessageHandler(fatalIsAnError);
    QApplication app(argc, argv);
    mrkuz::replay::WindowTarget window;
    return mrkuz::replay::runScript(std::cin, std::cout, std::cerr, window);
}
#endif

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const bool window = argc == 2 && std::strcmp(argv[1], "--window") == 0;
    if (argc > 1 && !window) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    if (window) {
#ifdef MRKUZ_REPLAY_WINDOW
        return runInWindow(argc, argv);
#else
        std::cerr << "mrkuz-replay: built without the window\n";
        return 2;
#endif
    }
    return mrkuz::replay::runScript(std::cin, std::cout, std::cerr);
}
