#pragma once

// What the benchmark programs share: a watch for the first painted frame of a
// window, the clocks, and the three ways a program can be run:
//   start          exits at once after the window's first painted frame and
//                  prints the monotonic time of that moment;
//   idle SECONDS   leaves the window alone for that long after its first frame
//                  and prints the CPU time it used (under callgrind only that
//                  stretch is counted);
//   rss            runs for a second after the first frame and prints the
//                  peak resident set;
//   run            just runs, like a program of its own, until it is closed.

#include <QObject>
#include <functional>

class QMainWindow;
class QWidget;

namespace mrkuz::bench {

// The game's two menus with their items, none of which does anything but
// "Zakończ" (quit), on the bare windows.
void addFloorMenus(QMainWindow& window);

long long monotonicNs();
// CPU time of the whole process, or of the calling (window) thread alone.
double cpuSeconds(bool windowThreadOnly = false);
long peakRssKb();

// Calls `then` once, from the event loop, after the first paint of `window` or
// of any widget inside it has been flushed to the screen.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void()> then_;
    bool seen_ = false;
};

// Runs the mode named in argv[1] for `window` (already shown); returns the exit
// status. `extra` handles modes of the program's own and returns -1 for a
// mode it does not know either. The idle stretch begins only once `settled`
// says so (work the program put off until after its first frame is done).
int runMode(int argc, char** argv, QWidget& window,
            const std::function<int(const QString& mode)>& extra = {},
            const std::function<bool()>& settled = {});

// Calls `then` once `settled` holds (at once without one), looking every 50 ms.
void whenSettled(const std::function<bool()>& settled, std::function<void()> then);

} // namespace mrkuz::bench
