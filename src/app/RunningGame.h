#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace mrkuz {

// One game a display: a second start brings the running game's window
// forward instead of opening another window over it. The games of a user
// find each other through a socket in $XDG_RUNTIME_DIR named after the
// display.

// The socket of the game on the display the program is about to open, or
// empty when there is no such thing (no $XDG_RUNTIME_DIR, a platform with no
// screen the player sees, such as offscreen).
QString runningGameSocket();

// What a later start found.
enum class RunningGame {
    None,        // no game runs on this display
    BroughtUp,   // one does, and has brought its window forward
    NotAnswering // one seems to, but did not answer in time
};

// Asks the game at `socket` to bring its window forward, passing on the
// activation token the desktop gave this start (Wayland), if any.
RunningGame bringRunningGameForward(const QString& socket, const QByteArray& activationToken);

// Answers later starts while it lives: each asks for the window to be
// brought forward, with the token it was given. A socket left by a game that
// was killed is taken over; one a live game holds is left to it.
class RunningGameListener {
public:
    using BringForward = std::function<void(const QByteArray& activationToken)>;
    RunningGameListener(const QString& socket, BringForward bringForward);
    ~RunningGameListener();
    RunningGameListener(const RunningGameListener&) = delete;
    RunningGameListener& operator=(const RunningGameListener&) = delete;

private:
    void answer();

    QString socket_;
    BringForward bringForward_;
    int fd_ = -1;
    unsigned long inode_ = 0; // of the socket this one made
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace mrkuz
