#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace mrkuz::input {

// Tells when the system's input devices change: a watch (inotify) on their
// folder, /dev/input, and on its by-id/ once that exists, which the kernel
// wakes only when a device comes, goes or gets its permissions; nothing is
// looked at in between. Without the folder (or without inotify) it never
// tells anything.
class InputDeviceWatch final : public QObject {
    Q_OBJECT
public:
    explicit InputDeviceWatch(const QString& folder = QStringLiteral("/dev/input"),
                              QObject* parent = nullptr);
    ~InputDeviceWatch() override;

    InputDeviceWatch(const InputDeviceWatch&) = delete;
    InputDeviceWatch& operator=(const InputDeviceWatch&) = delete;

    bool watching() const { return fd_ >= 0 && folderWatch_ >= 0; }

signals:
    void changed();

private:
    void read();
    void watchByIdFolder();

    QString folder_;
    int fd_ = -1;
    int folderWatch_ = -1;
    int byIdWatch_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace mrkuz::input
