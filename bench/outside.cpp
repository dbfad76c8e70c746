// Measures programs from outside, as a player sees them, on a real X server
// (DISPLAY): the programs are started in turns and watched through the X
// server and /proc only.
//
//   mrkuz-bench-outside frames RUNS NAME=PROGRAM [ARGS...] :: NAME=PROGRAM ...
//     per program, medians over RUNS rounds of: exec to the first frame on the
//     screen (the first damage to its main window, XDamage), peak RSS two
//     seconds after that frame (VmHWM), shared libraries mapped, and the quit:
//     a close request (WM_DELETE_WINDOW) to the process gone.
//   mrkuz-bench-outside idle SECONDS NAME=PROGRAM [ARGS...] :: ...
//     per program: left alone for SECONDS after it has settled (ten seconds
//     after its first frame), its wake-ups (context switches) per second, of
//     the whole process and of each thread, and its CPU time (schedstat).
//   mrkuz-bench-outside idle-after-key SECONDS ...
//     the same, after one press of the Right key right after the first frame
//     (which sets the game's sound output up).
//   mrkuz-bench-outside smaps DIR NAME=PROGRAM [ARGS...] :: ...
//     per program, one run: /proc/PID/smaps two seconds after the first frame,
//     written to DIR/NAME.smaps, and when after the exec its resident set
//     first reached the peak it has then (sampled every 2 ms), printed as
//     "NAME peak-reached-ms VALUE" beside the first frame and the peak.
//   mrkuz-bench-outside keys RUNS NAME=PROGRAM [ARGS...] :: ...
//     per program, medians over RUNS rounds (the programs in turns) of: the
//     CPU time of the whole process (every thread's schedstat) of the first
//     key, pressed three seconds after the first frame, over the 1.5 s that
//     follow it (the game sets its sound up then); per walking key, over 120
//     presses of Right and Left in turns after that, ten each way, one every
//     40 ms; and the threads named "Thread (pooled)" (Qt's pool) that were
//     there during the walking keys.
//
// Prints one line per figure: "NAME FIGURE VALUE".
#include "ProgramList.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <poll.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A window can be gone before it is looked at (a program creates and drops
// short-lived windows as it starts): the damage watch on it, or the question
// who owns it, then fails, and that is no reason to stop measuring.
int ignoreGoneWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
    std::exit(1);
}

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Program {
    std::string name;
    std::vector<char*> argv;
    std::map<std::string, std::vector<double>> figures;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

long statusField(pid_t pid, const char* field, const char* task = nullptr) {
    const std::string path = task ? "/proc/" + std::to_string(pid) + "/task/" + task + "/status"
                                  : "/proc/" + std::to_string(pid) + "/status";
    std::ifstream in(path);
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return 0;
}

int sharedLibraries(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libs;
    std::string line;
    while (std::getline(in, line)) {
        const auto slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos)
            libs.insert(path);
    }
    return static_cast<int>(libs.size());
}

// The proportional set size: the pages of the process, each shared one
// divided among those who share it.
long pssKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, 4, "Pss:") == 0)
            return std::atol(line.c_str() + 4);
    return 0;
}

// Per thread: name, context switches, nanoseconds on a CPU.
struct ThreadSample {
    std::string name;
    long switches = 0;
    long long runNs = 0;
};

std::map<std::string, ThreadSample> sampleThreads(pid_t pid) {
    std::map<std::string, ThreadSample> out;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (d == nullptr)
        return out;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        ThreadSample s;
        std::ifstream comm(dir + "/" + e->d_name + "/comm");
        std::getline(comm, s.name);
        std::replace(s.name.begin(), s.name.end(), ' ', '_'); // one word
        s.switches = statusField(pid, "voluntary_ctxt_switches", e->d_name) +
                     statusField(pid, "nonvoluntary_ctxt_switches", e->d_name);
        std::ifstream sched(dir + "/" + e->d_name + "/schedstat");
        sched >> s.runNs;
        out[e->d_name] = s;
    }
    closedir(d);
    return out;
}

class XServer {
public:
    XServer() {
        XSetErrorHandler(ignoreGoneWindows);
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) {
            std::fprintf(stderr, "no X display\n");
            std::exit(1);
        }
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            std::fprintf(stderr, "the X server has no DAMAGE extension\n");
            std::exit(1);
        }
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    }
    ~XServer() { XCloseDisplay(display_); }

    // Starts `p`; returns its pid, the main window and the milliseconds from
    // the exec to the first damage of a large window.
    // `whileWaiting`, if given, is called with the pid every few milliseconds
    // until then.
    pid_t start(Program& p, Window& main, double& firstFrameMs,
                const std::function<void(pid_t)>& whileWaiting = {}) {
        drain();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const double started = nowMs();
        pid_t pid = 0;
        if (posix_spawn(&pid, p.argv[0], &actions, nullptr, p.argv.data(), environ) != 0) {
            std::fprintf(stderr, "cannot start %s\n", p.argv[0]);
            std::exit(1);
        }
        posix_spawn_file_actions_destroy(&actions);
        std::vector<Damage> damages;
        main = 0;
        firstFrameMs = -1;
        while (firstFrameMs < 0) {
            if (whileWaiting)
                whileWaiting(pid);
            const double limit = started + 20000;
            if (!waitEvent(whileWaiting ? std::min(limit, nowMs() + 2) : limit)) {
                if (nowMs() < limit)
                    continue;
                std::fprintf(stderr, "%s: no frame within 20 s\n", p.name.c_str());
                kill(pid, SIGKILL);
                std::exit(1);
            }
            XEvent e;
            XNextEvent(display_, &e);
            if (e.type == CreateNotify) {
                // Watched from its creation, so that no drawing is missed.
                damages.push_back(
                    XDamageCreate(display_, e.xcreatewindow.window, XDamageReportNonEmpty));
                XFlush(display_);
            } else if (e.type == damageEvent_ + XDamageNotify) {
                const auto& d = reinterpret_cast<XDamageNotifyEvent&>(e);
                // The program's own window, not a frame a window manager
                // has drawn round it.
                if (d.geometry.width >= 600 && d.geometry.height >= 400 &&
                    ownerOf(d.drawable) == pid) {
                    firstFrameMs = nowMs() - started;
                    main = d.drawable;
                }
            }
        }
        for (Damage d : damages)
            XDamageDestroy(display_, d);
        XSync(display_, False);
        return pid;
    }

    // One press and release of the Right key, sent to the window.
    void pressRight(Window main) { press(main, "Right"); }

    void press(Window main, const char* key) {
        XEvent e{};
        e.xkey.type = KeyPress;
        e.xkey.display = display_;
        e.xkey.window = main;
        e.xkey.root = DefaultRootWindow(display_);
        e.xkey.time = CurrentTime;
        e.xkey.same_screen = True;
        e.xkey.keycode = XKeysymToKeycode(display_, XStringToKeysym(key));
        XSendEvent(display_, main, True, KeyPressMask, &e);
        e.xkey.type = KeyRelease;
        XSendEvent(display_, main, True, KeyReleaseMask, &e);
        XFlush(display_);
    }

    // Sends the close request a window manager sends; returns the
    // milliseconds until the process is gone.
    double quit(pid_t pid, Window main) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = main;
        e.xclient.message_type = protocols_;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(deleteWindow_);
        e.xclient.data.l[1] = CurrentTime;
        const double asked = nowMs();
        XSendEvent(display_, main, False, NoEventMask, &e);
        XFlush(display_);
        int status = 0;
        for (;;) {
            const pid_t gone = waitpid(pid, &status, WNOHANG);
            if (gone == pid)
                break;
            if (nowMs() - asked > 10000) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return -1;
            }
            usleep(100);
        }
        return nowMs() - asked;
    }

    void drain() {
        while (XPending(display_)) {
            XEvent e;
            XNextEvent(display_, &e);
        }
    }

private:
    // The process that says it owns the window (_NET_WM_PID), if any.
    pid_t ownerOf(Window window) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        pid_t owner = 0;
        if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success &&
            data != nullptr) {
            if (type == XA_CARDINAL && format == 32 && items == 1)
                owner = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
            XFree(data);
        }
        return owner;
    }

    bool waitEvent(double untilMs) {
        while (!XPending(display_)) {
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            const double left = untilMs - nowMs();
            if (left <= 0)
                return false;
            poll(&fd, 1, static_cast<int>(left) + 1);
        }
        return true;
    }

    ::Display* display_ = nullptr;
    int damageEvent_ = 0;
    Atom pidAtom_ = 0, protocols_ = 0, deleteWindow_ = 0;
};

void sleepMs(double ms) {
    const double until = nowMs() + ms;
    while (nowMs() < until)
        usleep(static_cast<useconds_t>(std::min(100000.0, (until - nowMs()) * 1000) + 1));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s frames RUNS | idle SECONDS NAME=PROGRAM [ARGS] :: ...\n",
                     argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const int count = std::atoi(argv[2]);
    std::vector<Program> programs;
    if (!readPrograms(argc, argv, 3, programs))
        return 2;

    XServer x;
    if (mode == "smaps") {
        const std::string dir = argv[2];
        for (Program& p : programs) {
            Window main = 0;
            double frame = 0;
            std::vector<std::pair<double, long>> rss; // ms after the exec, KiB
            const double started = nowMs();
            const pid_t pid = x.start(p, main, frame, [&](pid_t child) {
                rss.emplace_back(nowMs() - started, statusField(child, "VmRSS"));
            });
            const double until = nowMs() + 2000;
            while (nowMs() < until) {
                rss.emplace_back(nowMs() - started, statusField(pid, "VmRSS"));
                usleep(2000);
            }
            const long peak = statusField(pid, "VmHWM");
            {
                std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
                std::ofstream out(dir + "/" + p.name + ".smaps");
                out << in.rdbuf();
            }
            double reached = -1;
            for (const auto& [ms, kb] : rss)
                if (kb >= peak) {
                    reached = ms;
                    break;
                }
            x.quit(pid, main);
            std::printf("%s first-frame-ms %.2f\n", p.name.c_str(), frame);
            std::printf("%s peak-rss-kb %ld\n", p.name.c_str(), peak);
            std::printf("%s peak-reached-ms %.2f\n", p.name.c_str(), reached);
        }
        return 0;
    }
    if (mode == "frames") {
        // One round unmeasured, so the files are in the cache for all alike.
        for (int round = -1; round < count; ++round) {
            for (Program& p : programs) {
                Window main = 0;
                double frame = 0;
                const pid_t pid = x.start(p, main, frame);
                sleepMs(2000);
                const double rss = static_cast<double>(statusField(pid, "VmHWM"));
                const double libs = sharedLibraries(pid);
                const double pss = static_cast<double>(pssKb(pid));
                const double quit = x.quit(pid, main);
                if (round < 0)
                    continue;
                p.figures["first-frame-ms"].push_back(frame);
                p.figures["peak-rss-kb"].push_back(rss);
                p.figures["libraries"].push_back(libs);
                p.figures["pss-kb"].push_back(pss);
                p.figures["quit-ms"].push_back(quit);
            }
        }
        for (Program& p : programs)
            for (auto& [figure, values] : p.figures)
                std::printf("%s %s %.2f\n", p.name.c_str(), figure.c_str(), median(values));
        return 0;
    }
    if (mode == "idle" || mode == "idle-after-key") {
        for (Program& p : programs) {
            Window main = 0;
            double frame = 0;
            const pid_t pid = x.start(p, main, frame);
            if (mode == "idle-after-key") {
                sleepMs(200);
                x.pressRight(main);
            }
            sleepMs(10000);
            const auto before = sampleThreads(pid);
            const double from = nowMs();
            sleepMs(count * 1000.0);
            const auto after = sampleThreads(pid);
            const double seconds = (nowMs() - from) / 1000;
            long switches = 0;
            long long runNs = 0;
            std::map<std::string, double> byName;
            for (const auto& [tid, s] : after) {
                const auto was = before.find(tid);
                const long sw = s.switches - (was != before.end() ? was->second.switches : 0);
                switches += sw;
                runNs += s.runNs - (was != before.end() ? was->second.runNs : 0);
                byName[s.name] += sw / seconds;
            }
            std::printf("%s wakeups-per-s %.2f\n", p.name.c_str(), switches / seconds);
            std::printf("%s cpu-percent %.4f\n", p.name.c_str(), 100.0 * runNs / 1e9 / seconds);
            std::printf("%s threads %zu\n", p.name.c_str(), after.size());
            for (const auto& [name, rate] : byName)
                if (rate > 0)
                    std::printf("%s thread-wakeups-per-s[%s] %.2f\n", p.name.c_str(), name.c_str(),
                                rate);
            x.quit(pid, main);
        }
        return 0;
    }
    if (mode == "keys") {
        constexpr int kKeys = 120, kEachWay = 10;
        constexpr double kKeyEveryMs = 40, kFirstKeySettleMs = 1500;
        for (int round = -1; round < count; ++round) {
            for (Program& p : programs) {
                Window main = 0;
                double frame = 0;
                const pid_t pid = x.start(p, main, frame);
                sleepMs(3000);
                // The first key of all sets the game's sound up (SDL loaded,
                // the output opened): measured on its own, and the walking
                // keys after it.
                const auto beforeFirst = sampleThreads(pid);
                x.press(main, "Right");
                sleepMs(kFirstKeySettleMs);
                const auto before = sampleThreads(pid);
                std::set<std::string> pooled;
                for (int k = 0; k < kKeys; ++k) {
                    x.press(main, (k / kEachWay) % 2 == 0 ? "Right" : "Left");
                    sleepMs(kKeyEveryMs);
                    if (k % kEachWay == kEachWay - 1)
                        for (const auto& [tid, t] : sampleThreads(pid))
                            if (t.name == "Thread_(pooled)")
                                pooled.insert(tid);
                }
                sleepMs(300);
                const auto after = sampleThreads(pid);
                const auto cpuNs = [](const auto& from, const auto& to) {
                    long long ns = 0;
                    for (const auto& [tid, t] : to) {
                        const auto was = from.find(tid);
                        ns += t.runNs - (was != from.end() ? was->second.runNs : 0);
                    }
                    return ns;
                };
                const long long runNs = cpuNs(before, after);
                const long long firstNs = cpuNs(beforeFirst, before);
                // Qt's pool threads stay two seconds after their last job:
                // those of the keys are still there to be counted.
                x.quit(pid, main);
                if (round < 0)
                    continue;
                p.figures["key-cpu-us"].push_back(runNs / 1e3 / kKeys);
                p.figures["first-key-cpu-us"].push_back(firstNs / 1e3);
                p.figures["pool-threads"].push_back(static_cast<double>(pooled.size()));
            }
        }
        for (Program& p : programs)
            for (auto& [figure, values] : p.figures)
                std::printf("%s %s %.2f\n", p.name.c_str(), figure.c_str(), median(values));
        return 0;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
