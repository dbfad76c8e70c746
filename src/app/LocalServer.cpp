/*
 * Talks to a stream socket without ever blocking in the socket calls themselves. Each constructor
 * opens a non-blocking socket, connects it and settles `reach_`; send() and receive() do nothing
 * unless that came out as Answers. Wherever the kernel would make the caller wait, control goes to
 * waitFor(), which polls against the one deadline shared by the connection and all later traffic.
 */
#include "LocalServer.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace mrkuz {

LocalServer::LocalServer(const QByteArray& path, Deadline deadline) : deadline_(deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte stays free for the closing zero that a file system path needs. Returning here
    // leaves `reach_` at Unknown.
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return;
    std::memcpy(address.sun_path, path.constData(), path.size());
    // The length decides which name is meant, since an abstract name has no closing zero: "@bus"
    // counts 4 bytes after the family field, "/tmp/x" counts 6 and its zero, 7.
    socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size());
    if (path.startsWith('@'))
        address.sun_path[0] = '\0';
    else
        length += 1;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0)
        return;
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0) {
        reach_ = Reach::Answers;
        return;
    }
    // A local socket whose server's backlog is full makes the caller wait.
    if (errno == EAGAIN && waitFor(POLLOUT)) {
        int error = 0;
        socklen_t size = sizeof error;
        ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size);
        reach_ = error == 0 ? Reach::Answers : Reach::Refuses;
        return;
    }
    reach_ = Reach::Refuses;
}

LocalServer::LocalServer(const sockaddr* address, socklen_t length, Deadline deadline)
    : deadline_(deadline) {
    fd_ = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0)
        return;
    if (::connect(fd_, address, length) == 0) {
        reach_ = Reach::Answers;
        return;
    }
    if (errno != EINPROGRESS) {
        reach_ = Reach::Refuses;
        return;
    }
    if (!waitFor(POLLOUT)) {
        reach_ = Reach::Silent;
        return;
    }
    // The socket turns writable when the connection fails as well, so only SO_ERROR tells the two
    // apart.
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size);
    reach_ = error == 0 ? Reach::Answers : Reach::Refuses;
}

LocalServer::~LocalServer() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool LocalServer::waitFor(short events) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline_ - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd one{fd_, events, 0};
        // The cast above cuts fractions off, so 2.7 ms left becomes 2 and is polled as 3. An
        // interrupted or timed-out poll goes round and measures the time left afresh.
        const int n = ::poll(&one, 1, static_cast<int>(left.count()) + 1);
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

bool LocalServer::send(const QByteArray& bytes) {
    if (reach_ != Reach::Answers)
        return false;
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a connection closed by the server into an error here instead of a
        // SIGPIPE that would end the program.
        const ssize_t n =
            ::send(fd_, bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        else if (n < 0 && errno == EAGAIN && !waitFor(POLLOUT))
            return false;
    }
    return true;
}

bool LocalServer::receive(QByteArray& input, qsizetype size) {
    if (reach_ != Reach::Answers)
        return false;
    char buffer[4096];
    // `size` counts what `input` already held, and a read may bring more than that; the surplus
    // stays in `input` for the caller.
    while (input.size() < size) {
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n > 0)
            input.append(buffer, n);
        else if (n == 0)
            return false;
        else if (errno == EINTR)
            continue;
        else if (errno != EAGAIN || !waitFor(POLLIN))
            return false;
    }
    return true;
}

} // namespace mrkuz
