/*
 * Swaps Qt's message handler, descriptor 2 and the crash signals' actions for the life of one
 * ToolkitStart. The constructor fills file-wide state, which the two handlers read because neither
 * can be passed an object, so only one instance may live at a time. Qt's messages gather in
 * heldBack, direct writes to stderr in a memory file. The destructor puts everything back and
 * prints only the former.
 */
#include "ToolkitStart.h"

#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace mrkuz {

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};

QString heldBack;
int realStderr = -1; // while the toolkit starts
int keptAside = -1;  // what was written to stderr meanwhile
struct sigaction before[std::size(kCrashSignals)];
// A stack overflow is a crash too: its handler needs a stack of its own.
alignas(16) char crashStack[64 * 1024];

void whileStarting(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack += message.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
        return;
    }
    // The earliest held-back complaint is preferred to the fatal text: with "a\nb\n" held, the
    // reason given is "a".
    QString why = heldBack.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (why.isEmpty())
        why = message.section(QLatin1Char('\n'), 0, 0).trimmed();
    dprintf(realStderr >= 0 ? realStderr : STDERR_FILENO, "mrkuz: cannot open the display: %s\n",
            why.toLocal8Bit().constData());
    // Ends without abort(), so no SIGABRT reaches onCrash and no destructors run.
    std::_Exit(1);
}

void writeAll(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, text, size);
        if (n <= 0)
            return;
        text += n;
        size -= std::size_t(n);
    }
}

// Only what may be called in a signal handler.
void onCrash(int signal) {
    if (realStderr >= 0) {
        ::dup2(realStderr, STDERR_FILENO);
        char buffer[4096];
        ssize_t n = 0;
        // Reads by explicit offset from 0, since the file's own position stands after the last
        // write.
        for (off_t at = 0;
             keptAside >= 0 && (n = ::pread(keptAside, buffer, sizeof buffer, at)) > 0; at += n)
            writeAll(STDERR_FILENO, buffer, std::size_t(n));
    }
    static const char line[] = "mrkuz: the program failed while the toolkit was starting\n";
    writeAll(STDERR_FILENO, line, sizeof line - 1);
    // Whoever handled it before (a sanitizer, say) has its say; else the
    // program dies of it.
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        if (kCrashSignals[i] == signal)
            ::sigaction(signal, &before[i], nullptr);
    // The signal is blocked while its handler runs, so this one stays pending until onCrash
    // returns and then meets the restored action.
    std::raise(signal);
}

} // namespace

ToolkitStart::ToolkitStart() {
    previous_ = qInstallMessageHandler(whileStarting);
    // The copy is numbered 3 or higher, never taking a standard stream's place.
    realStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    keptAside = ::memfd_create("mrkuz-toolkit-start", MFD_CLOEXEC);
    if (realStderr < 0 || keptAside < 0 || ::dup2(keptAside, STDERR_FILENO) < 0) {
        if (keptAside >= 0)
            ::close(keptAside);
        // Tells onCrash and the destructor that there is no memory file to read or close.
        keptAside = -1;
    }
    stack_t alternate{};
    alternate.ss_sp = crashStack;
    alternate.ss_size = sizeof crashStack;
    ::sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_handler = onCrash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        ::sigaction(kCrashSignals[i], &action, &before[i]);
}

ToolkitStart::~ToolkitStart() {
    // Handlers go first, as onCrash relies on the alternate stack and realStderr, both given up
    // below.
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        ::sigaction(kCrashSignals[i], &before[i], nullptr);
    stack_t none{};
    none.ss_flags = SS_DISABLE;
    ::sigaltstack(&none, nullptr);
    if (realStderr >= 0) {
        ::dup2(realStderr, STDERR_FILENO);
        ::close(realStderr);
        realStderr = -1;
    }
    if (keptAside >= 0) {
        ::close(keptAside);
        keptAside = -1;
    }
    qInstallMessageHandler(previous_);
    // Must follow the restoring of descriptor 2, or the text would land in the memory file.
    if (!heldBack.isEmpty())
        std::fputs(heldBack.toLocal8Bit().constData(), stderr);
    heldBack.clear();
}

} // namespace mrkuz
