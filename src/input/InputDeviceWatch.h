#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace mrkuz::input {

// Tells when the system's input devices change: a watch (inotify) on their
// folder, /dev/input, and on its by-id/ once that exists, which the kernel
// wakes only when a device comes, goes or gets its permissions; nothing is
// looked at in between. While the folder is missing (not made yet, removed,
// moved away) its parent is watched instead, for the folder to come back;
// its coming back is told as a change. Without the parent (or without
// inotify) it never tells anything.
class InputDeviceWatch final : public QObject {
    Q_OBJECT
public:
    explicit InputDeviceWatch(const QString& folder = QStringLiteral("/dev/input"),
                              QObject* parent = nullptr);
    ~InputDeviceWatch() override;

    InputDeviceWatch(const InputDeviceWatch&) = delete;
    InputDeviceWatch& operator=(const InputDeviceWatch&) = delete;

signals:
    void changed();

private:
    void read();
    // Watches what is there now: the folder and its by-id/, or, while the
    // folder is missing, its parent.
    void follow();
    void drop(int& watch);

    QByteArray folder_;
    QByteArray parent_;
    QByteArray name_; // the folder's name in its parent
    int fd_ = -1;
    int folderWatch_ = -1;
    int byIdWatch_ = -1;
    int parentWatch_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace mrkuz::input
