#include "InputDeviceWatch.h"

#include <QFile>
#include <QSocketNotifier>
#include <sys/inotify.h>
#include <unistd.h>

namespace mrkuz::input {

namespace {
// A device node or link made, removed, renamed in or out, or given other
// permissions (udev hands a new node to the user a moment after making it).
constexpr uint32_t kDeviceEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_ATTRIB | IN_DELETE_SELF;
} // namespace

InputDeviceWatch::InputDeviceWatch(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0)
        return;
    folderWatch_ = ::inotify_add_watch(fd_, QFile::encodeName(folder_).constData(),
                                       kDeviceEvents | IN_ONLYDIR);
    if (folderWatch_ < 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    watchByIdFolder();
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &InputDeviceWatch::read);
}

InputDeviceWatch::~InputDeviceWatch() {
    notifier_.reset();
    if (fd_ >= 0)
        ::close(fd_);
}

void InputDeviceWatch::watchByIdFolder() {
    if (byIdWatch_ < 0)
        byIdWatch_ = ::inotify_add_watch(
            fd_, QFile::encodeName(folder_ + QStringLiteral("/by-id")).constData(),
            kDeviceEvents | IN_ONLYDIR);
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
            if (event->wd == byIdWatch_ && (event->mask & (IN_DELETE_SELF | IN_IGNORED)))
                byIdWatch_ = -1;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        any = true;
    }
    if (!any)
        return;
    watchByIdFolder(); // by-id/ comes with the first device that has an id
    emit changed();
}

} // namespace mrkuz::input
