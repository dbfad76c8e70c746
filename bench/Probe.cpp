/*
 * Gives the benchmark programs their clocks, resource readings and run modes. runMode picks a mode
 * from the command line and, for the measuring modes, installs a FirstFrameWatch before entering
 * the event loop, so the first paint sets off the rest. From there the work is a chain of
 * single-shot timers on qApp, which needs the QApplication to exist already. The measuring modes
 * print their figures from the last callback and end the process there, so exec() does not return
 * to the caller in those cases.
 */
#include "Probe.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

namespace mrkuz::bench {

void addFloorMenus(QMainWindow& window) {
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Gra"));
    game->addAction(QStringLiteral("&Start"));
    game->addSeparator();
    game->addAction(QStringLiteral("&Zakończ"), qApp, &QApplication::quit);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Pomoc"));
    help->addAction(QStringLiteral("&Pomoc"));
    help->addAction(QStringLiteral("&O programie"));
}

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Widened before the multiplication so that the product is computed in 64 bits: 2 s and 5 ns
    // give 2000000005.
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

double cpuSeconds(bool windowThreadOnly) {
    rusage u{};
    getrusage(windowThreadOnly ? RUSAGE_THREAD : RUSAGE_SELF, &u);
    // A timeval holds whole seconds and microseconds apart: 1 s and 500000 us become 1.5.
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

long peakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // On Linux ru_maxrss is in kilobytes and is a high-water mark, so memory freed earlier still
    // counts.
    return u.ru_maxrss;
}

FirstFrameWatch::FirstFrameWatch(QWidget& window, std::function<void()> then)
    : window_(window), then_(std::move(then)) {
    // Filtering on the application shows events bound for child widgets too, which a filter on the
    // window alone would miss.
    qApp->installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    // The isWidgetType() test must come before the cast, since the filter also sees events of
    // objects that are not widgets.
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
        seen_ = true;
        qApp->removeEventFilter(this);
        // The paint events of one frame are all sent, and the frame flushed,
        // before the event loop looks at its timers again.
        QTimer::singleShot(0, qApp, then_);
    }
    // The event is passed on, so the watched paint itself still takes place.
    return false;
}

void whenSettled(const std::function<bool()>& settled, std::function<void()> then) {
    if (!settled || settled()) {
        then();
        return;
    }
    // Polling through the event loop, not in a blocking loop, lets the pending work run between
    // two looks.
    QTimer::singleShot(50, qApp, [settled, then] { whenSettled(settled, then); });
}

int runMode(int argc, char** argv, QWidget& window,
            const std::function<int(const QString& mode)>& extra,
            const std::function<bool()>& settled) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("start");
    if (mode == QLatin1String("start")) {
        new FirstFrameWatch(window, [] {
            std::printf("first-frame-ns %lld\n", monotonicNs());
            std::fflush(stdout);
            // No teardown: the figure is the way to the first frame.
            _exit(0);
        });
        return qApp->exec();
    }
    if (mode == QLatin1String("idle")) {
        const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;
        new FirstFrameWatch(window, [seconds, settled] {
            // The put-off work done, and a second more (the first ticks of
            // the window's timers), then only the idle stretch is counted.
            whenSettled(settled, [seconds] {
                QTimer::singleShot(1000, qApp, [seconds] {
                    const double cpu = cpuSeconds();
                    const double own = cpuSeconds(true);
                    const long long wall = monotonicNs();
                    CALLGRIND_TOGGLE_COLLECT;
                    QTimer::singleShot(seconds * 1000, qApp, [cpu, own, wall] {
                        CALLGRIND_TOGGLE_COLLECT;
                        const double used = cpuSeconds() - cpu;
                        const double usedByWindow = cpuSeconds(true) - own;
                        // The real elapsed time is reported, as the timer may fire later than
                        // asked.
                        const double elapsed = (monotonicNs() - wall) / 1e9;
                        std::printf("idle-cpu-s %.6f\nidle-window-cpu-s %.6f\nidle-wall-s %.6f\n",
                                    used, usedByWindow, elapsed);
                        // _exit skips the flushing of stdio buffers, so without this the figures
                        // could be lost when stdout is a pipe.
                        std::fflush(stdout);
                        _exit(0);
                    });
                });
            });
        });
        return qApp->exec();
    }
    if (mode == QLatin1String("run"))
        return qApp->exec();
    if (mode == QLatin1String("rss")) {
        new FirstFrameWatch(window, [] {
            QTimer::singleShot(1000, qApp, [] {
                std::printf("peak-rss-kb %ld\n", peakRssKb());
                std::fflush(stdout);
                _exit(0);
            });
        });
        return qApp->exec();
    }
    if (extra) {
        // Asked only after the built-in names, so a program cannot redefine those; a status of 0
        // or more is final, a negative one falls through to the error.
        const int status = extra(mode);
        if (status >= 0)
            return status;
    }
    std::fprintf(stderr, "unknown mode %s (start, idle SECONDS, rss, run)\n", qPrintable(mode));
    return 2;
}

} // namespace mrkuz::bench
