#include "Display.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace mrkuz {

namespace {

QString env(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// Whether a listening local socket answers at `path` (or, with a leading
// '@', at that name in the abstract namespace).
bool socketAnswers(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return true; // cannot be asked: let the toolkit try
    std::memcpy(address.sun_path, path.constData(), path.size());
    socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size());
    if (path.startsWith('@'))
        address.sun_path[0] = '\0';
    else
        length += 1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true;
    const bool answers = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    ::close(fd);
    return answers;
}

std::optional<QString> x11Problem(const QString& display) {
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    // A local display, ":0" or "unix:0.0", is a socket in /tmp/.X11-unix;
    // a display on another host is left to the toolkit.
    static const QRegularExpression local(QStringLiteral("^(unix)?:(\\d+)(\\.\\d+)?$"));
    const auto match = local.match(display);
    if (!match.hasMatch())
        return std::nullopt;
    const QByteArray number = match.captured(2).toLatin1();
    if (socketAnswers("/tmp/.X11-unix/X" + number) || socketAnswers("@/tmp/.X11-unix/X" + number))
        return std::nullopt;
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
    if (socketAnswers(QFile::encodeName(path)))
        return std::nullopt;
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
