#include "Display.h"

#include "LocalServer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>

namespace mrkuz {

namespace {

QString env(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// How long the display has to answer the first words the toolkit would
// send it, before the program gives up on it.
constexpr std::chrono::seconds kAnswerWithin{3};

enum class Answer { Yes, Refused, Silent };

// Whether the server at `path` takes a connection and answers `hello` with
// anything at all in time. A socket that cannot be asked counts as an answer:
// the toolkit is left to try it.
Answer answers(const QByteArray& path, const QByteArray& hello) {
    LocalServer server(path, std::chrono::steady_clock::now() + kAnswerWithin);
    if (server.reach() == LocalServer::Reach::Unknown)
        return Answer::Yes;
    if (server.reach() == LocalServer::Reach::Refuses)
        return Answer::Refused;
    QByteArray reply;
    return server.send(hello) && server.receive(reply, 1) ? Answer::Yes : Answer::Silent;
}

// The X11 connection setup with no authorisation (little-endian, protocol
// 11.0): any server answers it, if only to refuse it.
const QByteArray kX11Hello("l\0\x0b\0\0\0\0\0\0\0\0\0", 12);

// The first requests of a Wayland client (wl_display.get_registry, then
// wl_display.sync): a compositor answers with its globals.
const QByteArray kWaylandHello("\x01\0\0\0\x01\0\x0c\0\x02\0\0\0"
                               "\x01\0\0\0\0\0\x0c\0\x03\0\0\0",
                               24);

bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The number of a local display, ":0" or "unix:0.0" (a socket in
// /tmp/.X11-unix); nothing for a display on another host. Read by hand: a
// regular expression would bring its library and its compiled code into
// every start.
std::optional<QString> localDisplayNumber(QStringView display) {
    if (display.startsWith(QLatin1String("unix")))
        display = display.mid(4);
    if (!display.startsWith(QLatin1Char(':')))
        return std::nullopt;
    display = display.mid(1);
    const qsizetype dot = display.indexOf(QLatin1Char('.'));
    const QStringView number = dot < 0 ? display : display.left(dot);
    if (!allDigits(number) || (dot >= 0 && !allDigits(display.mid(dot + 1))))
        return std::nullopt;
    return number.toString();
}

std::optional<QString> x11Problem(const QString& display) {
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    // A display on another host is left to the toolkit.
    const auto local = localDisplayNumber(display);
    if (!local)
        return std::nullopt;
    const QByteArray number = local->toLatin1();
    Answer answer = answers("@/tmp/.X11-unix/X" + number, kX11Hello);
    if (answer == Answer::Refused)
        answer = answers("/tmp/.X11-unix/X" + number, kX11Hello);
    if (answer == Answer::Yes)
        return std::nullopt;
    if (answer == Answer::Silent)
        return QStringLiteral("the X server at %1 does not answer").arg(display);
    return QStringLiteral("no X server answers at %1").arg(display);
}

std::optional<QString> waylandProblem() {
    QString name = env("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    QString path = name;
    if (!QDir::isAbsolutePath(path)) {
        const QString runtime = env("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return QStringLiteral("XDG_RUNTIME_DIR is not set");
        path = runtime + QLatin1Char('/') + name;
    }
    const Answer answer = answers(QFile::encodeName(path), kWaylandHello);
    if (answer == Answer::Yes)
        return std::nullopt;
    if (answer == Answer::Silent)
        return QStringLiteral("the Wayland compositor at %1 does not answer").arg(path);
    return QStringLiteral("no Wayland compositor answers at %1").arg(path);
}

} // namespace

std::optional<QString> displayProblem() {
    // The platform named as Qt reads it: "xcb", "wayland;xcb", "offscreen:…".
    const QString asked = env("QT_QPA_PLATFORM");
    if (asked.isEmpty()) {
        // The toolkit's own choice: X11 here, or Wayland where a session says so.
        if (!env("DISPLAY").isEmpty())
            return x11Problem(env("DISPLAY"));
        if (!env("WAYLAND_DISPLAY").isEmpty())
            return waylandProblem();
        return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    std::optional<QString> problem;
    for (const QString& choice : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = choice.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb"))
            problem = x11Problem(env("DISPLAY"));
        else if (name.startsWith(QLatin1String("wayland")))
            problem = waylandProblem();
        else
            return std::nullopt; // offscreen, vnc, eglfs…: nothing to look at here
        if (!problem)
            return std::nullopt; // the first platform that works is taken
    }
    return problem;
}

} // namespace mrkuz
