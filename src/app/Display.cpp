#include "Display.h"

#include "LocalServer.h"
#include "Threads.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <thread>

namespace mrkuz {

namespace {

QString env(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// How long the display has to answer the first words the toolkit would
// send it, before the program gives up on it.
constexpr std::chrono::seconds kAnswerWithin{3};

using Deadline = LocalServer::Deadline;

enum class Answer { Yes, Refused, Silent };

// Why the display cannot be used. A silent one is where the toolkit would
// wait for good instead of going on to the next platform it was given.
struct Problem {
    QString why;
    bool silent = false;
};

// Whether `server`, connected, answers `hello` with anything at all in time.
Answer answers(LocalServer& server, const QByteArray& hello) {
    if (server.reach() == LocalServer::Reach::Refuses)
        return Answer::Refused;
    if (server.reach() == LocalServer::Reach::Silent)
        return Answer::Silent;
    QByteArray reply;
    return server.send(hello) && server.receive(reply, 1) ? Answer::Yes : Answer::Silent;
}

// The same of the server at the local socket `path`. A socket that cannot be
// asked counts as an answer: the toolkit is left to try it.
Answer answers(const QByteArray& path, const QByteArray& hello) {
    LocalServer server(path, std::chrono::steady_clock::now() + kAnswerWithin);
    if (server.reach() == LocalServer::Reach::Unknown)
        return Answer::Yes;
    return answers(server, hello);
}

struct Addresses {
    ~Addresses() {
        if (list != nullptr)
            ::freeaddrinfo(list);
    }
    addrinfo* list = nullptr;
    int status = EAI_AGAIN;
};

// The addresses of `host` and `port` in the order the X library tries them,
// or none when looking the name up takes past the deadline. A name is
// looked up on a thread of its own: the lookup itself may wait for good on
// a name server that does not answer.
std::shared_ptr<Addresses> lookUp(QByteArray host, quint16 port, Deadline deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    if (host.startsWith('[') && host.endsWith(']')) {
        host = host.mid(1, host.size() - 2);
        hints.ai_flags |= AI_NUMERICHOST;
        hints.ai_family = AF_INET6;
    }
    const QByteArray service = QByteArray::number(port);
    auto found = std::make_shared<Addresses>();
    addrinfo numeric = hints;
    numeric.ai_flags |= AI_NUMERICHOST;
    found->status = ::getaddrinfo(host.constData(), service.constData(), &numeric, &found->list);
    if (found->status != EAI_NONAME || (hints.ai_flags & AI_NUMERICHOST) != 0)
        return found;

    struct Lookup {
        std::mutex lock;
        std::condition_variable done;
        std::shared_ptr<Addresses> result;
    };
    const auto lookup = std::make_shared<Lookup>();
    const auto work = [lookup, host, service, hints] {
        auto result = std::make_shared<Addresses>();
        result->status =
            ::getaddrinfo(host.constData(), service.constData(), &hints, &result->list);
        const std::lock_guard guard(lookup->lock);
        lookup->result = std::move(result);
        lookup->done.notify_all();
    };
    std::thread thread = startThread("display-lookup", work);
    if (!thread.joinable()) {
        work(); // no thread to be had: the toolkit would wait for it just as long
        return lookup->result;
    }
    std::unique_lock held(lookup->lock);
    if (!lookup->done.wait_until(held, deadline, [&] { return lookup->result != nullptr; })) {
        held.unlock();
        thread.detach(); // it ends with the lookup, whenever that is
        return nullptr;
    }
    held.unlock();
    thread.join();
    return lookup->result;
}

// Whether an X server over TCP at `host` (a name or a number, an IPv6 one in
// brackets) answers in time, each address tried in turn as the X library
// does. A host that cannot be found at all is left to the toolkit, which
// fails at once.
std::optional<Answer> answersOverTcp(const QByteArray& host, quint16 port,
                                     const QByteArray& hello) {
    const Deadline deadline = std::chrono::steady_clock::now() + kAnswerWithin;
    const auto addresses = lookUp(host, port, deadline);
    if (!addresses)
        return std::nullopt;
    if (addresses->status != 0)
        return Answer::Yes;
    for (const addrinfo* at = addresses->list; at != nullptr; at = at->ai_next) {
        LocalServer server(at->ai_addr, at->ai_addrlen, deadline);
        if (server.reach() == LocalServer::Reach::Unknown)
            continue;
        if (const Answer answer = answers(server, hello); answer != Answer::Refused)
            return answer;
    }
    return Answer::Refused;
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

// Where the X library looks for the server of a DISPLAY: a socket in
// /tmp/.X11-unix, TCP, or the socket first and then TCP on this host.
struct XServer {
    bool socket = false;
    bool tcp = false;
    QByteArray host;
    int number = 0;
};

// DISPLAY read as the X library reads it, "[protocol/][host]:number[.screen]"
// (":0", "unix:0.0", "localhost:10", "tcp/[::1]:0"); nothing for a path to a
// socket or anything the library would refuse at once. Read by hand: a
// regular expression would bring its library and its compiled code into
// every start.
std::optional<XServer> xServerOf(QStringView display) {
    if (display.startsWith(QLatin1Char('/')))
        return std::nullopt;
    QStringView protocol;
    if (const qsizetype slash = display.lastIndexOf(QLatin1Char('/')); slash >= 0) {
        protocol = display.left(slash);
        display = display.mid(slash + 1);
    }
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QStringView host = display.left(colon);
    QStringView number = display.mid(colon + 1);
    if (const qsizetype dot = number.indexOf(QLatin1Char('.')); dot >= 0) {
        if (!allDigits(number.mid(dot + 1)))
            return std::nullopt;
        number = number.left(dot);
    }
    bool fits = false;
    XServer server;
    server.number = allDigits(number) ? number.toInt(&fits) : 0;
    if (!fits)
        return std::nullopt;
    const bool tcpProtocol = protocol.isEmpty() || protocol == QLatin1String("tcp") ||
                             protocol == QLatin1String("inet") ||
                             protocol == QLatin1String("inet6");
    if (protocol == QLatin1String("unix") || host.isEmpty() || host == QLatin1String("unix")) {
        server.socket = protocol.isEmpty() || protocol == QLatin1String("unix");
        server.tcp = protocol.isEmpty() && host.isEmpty();
        server.host = "localhost";
    } else if (tcpProtocol) {
        server.tcp = true;
        server.host = host.toLocal8Bit();
    }
    if (!server.socket && !server.tcp)
        return std::nullopt;
    return server;
}

std::optional<Problem> x11Problem(const QString& display) {
    if (display.isEmpty())
        return Problem{QStringLiteral("DISPLAY is not set")};
    const auto server = xServerOf(display);
    if (!server)
        return std::nullopt;
    Answer answer = Answer::Refused;
    if (server->socket) {
        const QByteArray number = QByteArray::number(server->number);
        answer = answers("@/tmp/.X11-unix/X" + number, kX11Hello);
        if (answer == Answer::Refused)
            answer = answers("/tmp/.X11-unix/X" + number, kX11Hello);
    }
    if (answer == Answer::Refused && server->tcp) {
        // The port of display N is 6000 + N, cut to 16 bits as the X library does.
        const auto overTcp =
            answersOverTcp(server->host, quint16(6000 + server->number), kX11Hello);
        if (!overTcp)
            return Problem{QStringLiteral("the host of %1 cannot be found in time").arg(display),
                           true};
        answer = *overTcp;
    }
    if (answer == Answer::Yes)
        return std::nullopt;
    if (answer == Answer::Silent)
        return Problem{QStringLiteral("the X server at %1 does not answer").arg(display), true};
    return Problem{QStringLiteral("no X server answers at %1").arg(display)};
}

std::optional<Problem> waylandProblem() {
    QString name = env("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    QString path = name;
    if (!QDir::isAbsolutePath(path)) {
        const QString runtime = env("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return Problem{QStringLiteral("XDG_RUNTIME_DIR is not set")};
        path = runtime + QLatin1Char('/') + name;
    }
    const Answer answer = answers(QFile::encodeName(path), kWaylandHello);
    if (answer == Answer::Yes)
        return std::nullopt;
    if (answer == Answer::Silent)
        return Problem{QStringLiteral("the Wayland compositor at %1 does not answer").arg(path),
                       true};
    return Problem{QStringLiteral("no Wayland compositor answers at %1").arg(path)};
}

// Whether Qt, given no platform, tries Wayland first: in a Wayland session
// that is not GNOME's (where Qt keeps to X11).
bool waylandSession() {
    if (qgetenv("XDG_SESSION_TYPE") != "wayland")
        return false;
    return !env("XDG_CURRENT_DESKTOP").toLower().contains(QLatin1String("gnome")) &&
           !env("XDG_SESSION_DESKTOP").toLower().contains(QLatin1String("gnome"));
}

} // namespace

std::optional<QString> displayProblem() {
    // The platforms as Qt reads them: "xcb", "wayland;xcb", "XCB",
    // "offscreen:…", each name in any case.
    QString asked = env("QT_QPA_PLATFORM");
    if (asked.isEmpty()) {
        // The toolkit's own choice: X11 here, or Wayland where a session says so.
        if (waylandSession())
            asked = QStringLiteral("wayland;xcb");
        else if (!env("DISPLAY").isEmpty())
            asked = QStringLiteral("xcb");
        else if (!env("WAYLAND_DISPLAY").isEmpty())
            asked = QStringLiteral("wayland");
        else
            return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    std::optional<Problem> problem;
    for (const QString& choice : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = choice.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        if (name == QLatin1String("xcb"))
            problem = x11Problem(env("DISPLAY"));
        else if (name.startsWith(QLatin1String("wayland")))
            problem = waylandProblem();
        else
            return std::nullopt; // offscreen, vnc, eglfs…: nothing to look at here
        if (!problem)
            return std::nullopt; // the first platform that works is taken
        if (problem->silent)
            break; // the toolkit would wait for this one, never trying the next
    }
    if (!problem)
        return std::nullopt;
    return problem->why;
}

} // namespace mrkuz
