#include "StartupGuards.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace mrkuz {

namespace {
constexpr int kLeastDepth = 16;
// Below this many descriptors Qt's pool of helper threads, each with a
// descriptor of its own to wake it, is kept to one thread, so that the
// descriptors go to the display, the sound and the cue files.
constexpr rlim_t kFewDescriptors = 256;
} // namespace

void guardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number, which is this one.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd)
            ::close(opened);
    }
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &files) != 0)
            ::getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur < kFewDescriptors)
        QThreadPool::globalInstance()->setMaxThreadCount(1);
}

bool displayIsUsable() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int depth = screen != nullptr ? screen->depth() : 0;
    if (depth >= kLeastDepth)
        return true;
    std::fprintf(stderr, "mrkuz: the screen has %d bits a pixel; the game needs at least %d\n",
                 depth, kLeastDepth);
    return false;
}

} // namespace mrkuz
