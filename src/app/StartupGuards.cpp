#include "StartupGuards.h"

#include "Threads.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace mrkuz {

namespace {
constexpr int kLeastDepth = 16;
// Below this many descriptors Qt's pool of helper threads, each with a
// descriptor of its own to wake it, is kept to one thread, so that the
// descriptors go to the display, the sound and the cue files.
constexpr rlim_t kFewDescriptors = 256;

// Where threads are scarce, each reserves this much of the address space
// for its stack instead of the system's 8 MiB (the game's threads read
// files and convert pictures: none goes deep).
constexpr std::size_t kScarceStack = 1u << 20;
// ... and Qt's pool keeps this many threads, started before the window.
constexpr int kScarcePoolThreads = 1;
// Threads the toolkit cannot do without once the window is up (its event
// reader, its bus connection's, its pool's) and one spare for the game's
// own passing ones: where fewer can run at once, the toolkit would sooner or
// later wait for good on one that never started.
constexpr int kLeastThreads = 4;
// How long a pool thread has to come up.
constexpr int kPoolThreadStartMs = 1000;

bool limited(int resource) {
    rlimit limit{};
    return ::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

// Whether starting a thread may fail for want of address space or of
// processes allowed to the user (root is not held to the latter).
bool threadsScarce() {
    return limited(RLIMIT_AS) || limited(RLIMIT_DATA) ||
           (::geteuid() != 0 && limited(RLIMIT_NPROC));
}

// How many threads besides this one can run at once, up to `wanted`.
int threadsToBeHad(int wanted) {
    std::mutex lock;
    std::condition_variable go;
    bool done = false;
    std::vector<std::thread> started;
    for (int i = 0; i < wanted; ++i) {
        std::thread probe = startThread("thread-probe", [&] {
            std::unique_lock held(lock);
            go.wait(held, [&] { return done; });
        });
        if (!probe.joinable())
            break;
        started.push_back(std::move(probe));
    }
    {
        const std::lock_guard guard(lock);
        done = true;
    }
    go.notify_all();
    for (std::thread& thread : started)
        thread.join();
    return static_cast<int>(started.size());
}

// Starts up to `wanted` threads of the pool and has them wait for work;
// returns how many came up.
int startPoolThreads(QThreadPool& pool, int wanted) {
    struct Gate {
        QSemaphore arrived;
        QSemaphore leave;
    };
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < wanted; ++i)
        pool.start([gate] {
            gate->arrived.release();
            gate->leave.tryAcquire(1, 10 * kPoolThreadStartMs);
        });
    int started = 0;
    while (started < wanted && gate->arrived.tryAcquire(1, kPoolThreadStartMs))
        ++started;
    gate->leave.release(wanted);
    return started;
}

// The least stack a thread of the game's is given: a small limit on the
// stack (ulimit -s) would otherwise be every new thread's size as well, too
// small for the font configuration, say. (Threads' stacks are not held to
// that limit; only the main thread's is.)
constexpr rlim_t kLeastThreadStack = 1u << 20;

// The main thread's stack the window needs (its drawing goes deepest),
// with room to spare.
constexpr rlim_t kLeastMainStack = 128u << 10;

// The stack every thread started from now on reserves.
void setThreadStack(std::size_t size) {
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) == 0) {
        ::pthread_attr_setstacksize(&attributes, size);
        ::pthread_setattr_default_np(&attributes);
        ::pthread_attr_destroy(&attributes);
    }
}

// False, having said so, when the main thread's stack is too small.
bool guardStacks() {
    rlimit stack{};
    if (::getrlimit(RLIMIT_STACK, &stack) != 0 || stack.rlim_cur >= kLeastThreadStack)
        return true;
    if (stack.rlim_cur < stack.rlim_max) { // the main thread's too, as far as allowed
        stack.rlim_cur = std::min<rlim_t>(stack.rlim_max, kLeastThreadStack);
        ::setrlimit(RLIMIT_STACK, &stack);
    }
    if (stack.rlim_cur < kLeastMainStack) {
        std::fprintf(stderr, "mrkuz: a stack of %lu KiB is too small; the game needs %lu KiB\n",
                     static_cast<unsigned long>(stack.rlim_cur >> 10),
                     static_cast<unsigned long>(kLeastMainStack >> 10));
        return false;
    }
    setThreadStack(kLeastThreadStack);
    return true;
}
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

bool guardThreads() {
    if (!guardStacks())
        return false;
    if (!threadsScarce())
        return true;
    // Each thread that allocates would otherwise reserve an arena of its
    // own, 64 MiB of address space apiece.
    if (limited(RLIMIT_AS) || limited(RLIMIT_DATA))
        ::mallopt(M_ARENA_MAX, 1);
    setThreadStack(kScarceStack);
    if (const int threads = threadsToBeHad(kLeastThreads); threads < kLeastThreads) {
        std::fprintf(stderr, "mrkuz: only %d more threads can be started; the game needs %d\n",
                     threads, kLeastThreads);
        return false;
    }
    return true;
}

bool guardThreadPool() {
    if (!threadsScarce())
        return true;
    // Qt's drawing hands parts of a large picture to its pool and waits for
    // them: a pool thread that could not be started would keep the window
    // waiting for good. So the pool's thread is started now, once the
    // toolkit has its own, kept for the program's life, and no more are
    // asked for; one that did not come up would still count as busy.
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setStackSize(static_cast<uint>(kScarceStack));
    pool.setExpiryTimeout(-1);
    const int wanted = std::min(kScarcePoolThreads, std::max(1, pool.maxThreadCount()));
    pool.setMaxThreadCount(wanted);
    if (startPoolThreads(pool, wanted) > 0)
        return true;
    std::fprintf(stderr, "mrkuz: no thread can be started for drawing; the game needs one\n");
    return false;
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
