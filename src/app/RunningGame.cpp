/*
 * Lets a second start on a display hand over to the game already there, through a local stream
 * socket named after that display. bringRunningGameForward() is the asking side: it sends one
 * "raise" line and waits for "ok". RunningGameListener is the answering side, woken by a socket
 * notifier in the event loop, and leaves the raising itself to its callback. Both sides must be
 * given the same path, which runningGameSocket() derives from the environment.
 */
#include "RunningGame.h"

#include "LocalServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace mrkuz {

namespace {

using Clock = std::chrono::steady_clock;

// How long a start waits for the running game to answer, and the running
// game for a start to say what it wants.
constexpr std::chrono::seconds kAnswerWithin{2};
// Kept short because answer() waits inside the event loop: a silent client holds up the whole game
// for about this long.
constexpr int kRequestWithinMs = 300;

const QByteArray kRaise = "raise";
const QByteArray kDone = "ok\n";
// An activation token is a short printable word; anything else is dropped.
constexpr qsizetype kLongestToken = 256;

// A space or line break inside a token would upset the one-line request, so a text with one is
// dropped whole, not trimmed. The asking and the answering side both apply this.
QByteArray printableWord(const QByteArray& text) {
    if (text.size() > kLongestToken)
        return {};
    for (const char c : text)
        if (c <= ' ' || c > '~')
            return {};
    return text;
}

// Whether the toolkit is to open a screen the player sees: X or Wayland.
bool onAScreenThePlayerSees() {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM").toLower();
    platform = platform.left(platform.indexOf(';')).left(platform.indexOf(':')).trimmed();
    return platform.isEmpty() || platform == "xcb" || platform.startsWith("wayland");
}

bool socketAddress(const QString& socket, sockaddr_un& address) {
    const QByteArray path = QFile::encodeName(socket);
    address = {};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, since the last byte must stay zero to end the
    // name.
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    return true;
}

// lstat() does not follow a symbolic link, so only a socket at the path itself counts; 0 means
// there is none.
unsigned long inodeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode)
               ? static_cast<unsigned long>(info.st_ino)
               : 0;
}

} // namespace

QString runningGameSocket() {
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!QDir::isAbsolutePath(runtime) || !QFileInfo(runtime).isDir() || !onAScreenThePlayerSees())
        return {};
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x.isEmpty() && wayland.isEmpty())
        return {};
    // Named after the display, readably when it is short ("mrkuz-:0.socket").
    QByteArray name = x + (wayland.isEmpty() ? QByteArray() : "+" + wayland);
    // A slash would lead out of the runtime folder, so it becomes '_' like other unusual
    // characters. ":0" with "wayland-0" stays readable as ":0+wayland-0".
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr(":.+_-", c))
            c = '_';
    // Socket paths have a small fixed limit. The hash shortens a long name yet is the same for
    // each start on that display, so they still meet.
    if (name.size() > 40)
        name = QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(16);
    return QDir(runtime).filePath(QStringLiteral("mrkuz-%1.socket").arg(QString::fromLatin1(name)));
}

RunningGame bringRunningGameForward(const QString& socket, const QByteArray& activationToken) {
    if (socket.isEmpty())
        return RunningGame::None;
    LocalServer game(QFile::encodeName(socket), Clock::now() + kAnswerWithin);
    // Before contact is made, a failure means no game; after it, a failed exchange is reported as
    // NotAnswering.
    if (game.reach() != LocalServer::Reach::Answers)
        return RunningGame::None;
    const QByteArray token = printableWord(activationToken);
    QByteArray reply;
    if (!game.send(kRaise + (token.isEmpty() ? QByteArray() : " " + token) + "\n") ||
        !game.receive(reply, kDone.size()) || !reply.startsWith(kDone))
        return RunningGame::NotAnswering;
    return RunningGame::BroughtUp;
}

RunningGameListener::RunningGameListener(const QString& socket, BringForward bringForward)
    : socket_(socket), bringForward_(std::move(bringForward)) {
    // Each early return below leaves fd_ at -1 and no notifier: the object exists but answers
    // nobody.
    sockaddr_un address{};
    if (!socketAddress(socket, address))
        return;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0)
        return;
    // bind() fails with EADDRINUSE whenever the name exists, even if its maker is dead, so the
    // probe below has to tell the two apart before the second try.
    const auto bound = [&] {
        return ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    };
    bool ok = bound();
    // A socket no game answers on is what a killed game left: taken over.
    if (!ok && errno == EADDRINUSE &&
        LocalServer(QFile::encodeName(socket), Clock::now() + kAnswerWithin).reach() ==
            LocalServer::Reach::Refuses) {
        ::unlink(address.sun_path);
        ok = bound();
    }
    if (!ok || ::listen(fd_, 4) != 0) {
        ::close(std::exchange(fd_, -1));
        return;
    }
    inode_ = inodeOf(socket);
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { answer(); });
}

RunningGameListener::~RunningGameListener() {
    // The notifier goes before the descriptor is closed, or it would watch a closed or reused
    // number.
    notifier_.reset();
    if (fd_ < 0)
        return;
    ::close(fd_);
    // Only the socket this game made: another may have taken the name since.
    if (inode_ != 0 && inodeOf(socket_) == inode_)
        ::unlink(QFile::encodeName(socket_).constData());
}

void RunningGameListener::answer() {
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0)
        return;
    // "raise" or "raise TOKEN", one line; a start that says nothing in time
    // is let go.
    QByteArray request;
    // Fixed once, so a client sending byte by byte cannot stretch the wait.
    const auto giveUp = Clock::now() + std::chrono::milliseconds(kRequestWithinMs);
    // The longest proper request is 6 bytes of "raise ", 256 of token and the line break, 263 in
    // all, which fits within the 272 allowed here.
    while (!request.contains('\n') && request.size() <= kLongestToken + 16) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
        // The cast rounds down, so 12.7 ms left gives 12; the added 1 keeps poll() from waking
        // just before the deadline.
        pollfd one{client, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&one, 1, int(left.count()) + 1) <= 0)
            break;
        char buffer[512];
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, n);
    }
    const QByteArray line = request.left(request.indexOf('\n'));
    const bool asked = request.contains('\n') && (line == kRaise || line.startsWith(kRaise + " "));
    if (asked)
        ::send(client, kDone.constData(), std::size_t(kDone.size()), MSG_NOSIGNAL);
    ::close(client);
    // The client has its reply before the window is raised, so it need not wait for that. For a
    // bare "raise" mid() starts past the end and the token is empty.
    if (asked && bringForward_)
        bringForward_(printableWord(line.mid(kRaise.size() + 1)));
}

} // namespace mrkuz
