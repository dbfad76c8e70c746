#pragma once

#include <QByteArray>
#include <chrono>
#include <sys/socket.h>

namespace mrkuz {

// A short talk with a server on a local socket (the display, the session
// bus), or over TCP (a display on a host), that has to be over by a
// deadline: a server that takes the connection and then never answers costs
// the deadline, not the program.
class LocalServer {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    // Silent: a host that did not take the connection by the deadline.
    enum class Reach { Answers, Refuses, Silent, Unknown };

    // Connects to `path` (with a leading '@': that name in the abstract
    // namespace). `reach()` tells how that went: Unknown when it cannot
    // even be asked (the path too long, no socket to be had).
    LocalServer(const QByteArray& path, Deadline deadline);
    // Connects over TCP to `address` (IPv4 or IPv6).
    LocalServer(const sockaddr* address, socklen_t length, Deadline deadline);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    Reach reach() const { return reach_; }

    // False when the bytes could not all be sent by the deadline.
    bool send(const QByteArray& bytes);
    // Reads what has come until `input` holds at least `size` bytes. False
    // when the server closed the connection or the deadline passed first.
    bool receive(QByteArray& input, qsizetype size);

private:
    bool waitFor(short events);

    int fd_ = -1;
    Deadline deadline_;
    Reach reach_ = Reach::Unknown;
};

} // namespace mrkuz
