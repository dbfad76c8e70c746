/*
 * Turns a quit signal into an ordinary exit of the event loop. The handler records the signal and
 * wakes a notifier through a pipe, and the exit is then called from the loop, outside the handler.
 * The pipe and the record are process-wide, since a signal handler is given no object.
 */
#include "QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace mrkuz {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t caught = 0;

void onQuitSignal(int signal) {
    if (caught != 0) { // asked twice: the event loop is not getting to it
        std::signal(signal, SIG_DFL);
        // The signal is blocked while its own handler runs, so the raised one takes effect as the
        // handler returns.
        std::raise(signal);
        return;
    }
    caught = signal;
    const char byte = 1;
    // The interrupted code may still have to read its own errno.
    const int saved = errno;
    [[maybe_unused]] const auto written = ::write(wakePipe[1], &byte, 1);
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals() {
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::fprintf(stderr, "mrkuz: cannot watch for quit signals: %m\n");
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(wakePipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [] {
        char byte = 0;
        while (::read(wakePipe[0], &byte, 1) > 0) {
        }
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, so that the handler cannot run before the pipe is open.
    for (const int signal : kQuitSignals)
        ::sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    if (!notifier_)
        return;
    notifier_.reset();
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    wakePipe[0] = wakePipe[1] = -1;
}

void QuitSignals::endAsSignalled() {
    if (caught == 0)
        return;
    // Without this the raise would enter onQuitSignal() again.
    std::signal(caught, SIG_DFL);
    std::raise(caught);
}

} // namespace mrkuz
