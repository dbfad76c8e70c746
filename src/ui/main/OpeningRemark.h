#pragma once

#include <QAccessible>
#include <QObject>
#include <functional>

class QWidget;

namespace mrkuz::ui {

// The remark the game opens with, told to a screen reader once the window is
// its focus, a moment after the reader has named the window. A reader that
// comes up after the window was first activated (Qt's bridge to it can be
// late on a busy desktop) still hears it, as soon as it is there, if the
// window is the active one then, or else at the window's next activation. It
// is told at most once, and not at all once the game has made a remark of
// its own.
class OpeningRemark final : public QObject, private QAccessible::ActivationObserver {
public:
    // `owed` says whether the remark is still to be told; `tell` tells it.
    OpeningRemark(QWidget& window, std::function<bool()> owed, std::function<void()> tell);
    ~OpeningRemark() override;

    // The window has become the active one.
    void windowActivated();

private:
    void accessibilityActiveChanged(bool active) override;
    void tellSoon();

    QWidget& window_;
    std::function<bool()> owed_;
    std::function<void()> tell_;
    bool readerOn_;
    bool activated_ = false;
    bool told_ = false;
};

} // namespace mrkuz::ui
