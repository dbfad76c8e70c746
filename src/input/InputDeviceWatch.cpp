#include "InputDeviceWatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace mrkuz::input {

namespace {
// A device node or link made, removed, renamed in or out, or given other
// permissions (udev hands a new node to the user a moment after making it),
// or the folder itself removed or moved away.
constexpr uint32_t kDeviceEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
// The watched folder itself gone or moved away: its watch is of no more use.
constexpr uint32_t kGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;
// Something made or moved into the parent, which may be the folder.
constexpr uint32_t kParentEvents = IN_CREATE | IN_MOVED_TO;
} // namespace

InputDeviceWatch::InputDeviceWatch(const QString& folder, QObject* parent) : QObject(parent) {
    const QFileInfo info(QDir::cleanPath(folder));
    folder_ = QFile::encodeName(info.absoluteFilePath());
    parent_ = QFile::encodeName(info.absolutePath());
    name_ = QFile::encodeName(info.fileName());
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0)
        return;
    follow();
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &InputDeviceWatch::read);
}

InputDeviceWatch::~InputDeviceWatch() {
    notifier_.reset();
    if (fd_ >= 0)
        ::close(fd_);
}

void InputDeviceWatch::follow() {
    if (folderWatch_ < 0) {
        // The parent first: a folder made between the two is then told.
        if (parentWatch_ < 0)
            parentWatch_ =
                ::inotify_add_watch(fd_, parent_.constData(), kParentEvents | IN_ONLYDIR);
        folderWatch_ = ::inotify_add_watch(fd_, folder_.constData(), kDeviceEvents | IN_ONLYDIR);
    }
    if (folderWatch_ < 0)
        return;
    drop(parentWatch_);
    // by-id/ comes with the first device that has an id.
    if (byIdWatch_ < 0)
        byIdWatch_ =
            ::inotify_add_watch(fd_, (folder_ + "/by-id").constData(), kDeviceEvents | IN_ONLYDIR);
}

void InputDeviceWatch::drop(int& watch) {
    if (watch >= 0)
        ::inotify_rm_watch(fd_, watch); // already gone when its folder was removed
    watch = -1;
}

void InputDeviceWatch::read() {
    alignas(inotify_event) char buffer[4096];
    bool any = false;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                any = true;
            } else if (event->wd == parentWatch_) {
                // Of the parent's entries (all of /dev) only the folder counts.
                any = any || (event->len > 0 && std::strcmp(event->name, name_.constData()) == 0);
            } else if (event->wd == folderWatch_) {
                any = true;
                if (event->mask & kGone) {
                    drop(byIdWatch_);
                    drop(folderWatch_);
                }
            } else if (event->wd == byIdWatch_) {
                any = true;
                if (event->mask & kGone)
                    drop(byIdWatch_);
            }
        }
    }
    if (!any)
        return;
    follow();
    emit changed();
}

} // namespace mrkuz::input
