#include "OpeningRemark.h"

#include <QTimer>
#include <QWidget>
#include <utility>

namespace mrkuz::ui {

namespace {
// Time for the screen reader to name the window before the remark.
constexpr int kAfterTheWindowsNameMs = 500;
} // namespace

OpeningRemark::OpeningRemark(QWidget& window, std::function<bool()> owed,
                             std::function<void()> tell)
    : window_(window), owed_(std::move(owed)), tell_(std::move(tell)),
      readerOn_(QAccessible::isActive()) {
    QAccessible::installActivationObserver(this);
}

OpeningRemark::~OpeningRemark() {
    QAccessible::removeActivationObserver(this);
}

void OpeningRemark::windowActivated() {
    activated_ = true;
    if (readerOn_ || QAccessible::isActive())
        tellSoon();
}

void OpeningRemark::accessibilityActiveChanged(bool active) {
    readerOn_ = active;
    if (active && activated_ && window_.isActiveWindow())
        tellSoon();
}

void OpeningRemark::tellSoon() {
    if (std::exchange(told_, true))
        return;
    QTimer::singleShot(kAfterTheWindowsNameMs, this, [this] {
        // Unless a remark of the game has already taken its place.
        if (owed_())
            tell_();
    });
}

} // namespace mrkuz::ui
