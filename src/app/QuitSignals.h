#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace mrkuz {

// SIGTERM, SIGINT and SIGHUP end the program as Ctrl+Q does: through the
// event loop, so that what is kept on quitting (the window's place) is kept.
// The handler only writes a byte to a pipe; the event loop reads it and
// quits. A second such signal while the first is still being handled ends
// the program at once, as the signal would by default.
class QuitSignals final : public QObject {
public:
    QuitSignals();
    ~QuitSignals() override;

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // After the event loop has ended: if a signal ended it, the program now
    // dies of that signal, so that whoever started it sees why it ended.
    // Otherwise returns.
    static void endAsSignalled();

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace mrkuz
