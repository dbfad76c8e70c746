#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace mrkuz::ui {

// Where an error that escaped a handler is reported.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // Shows the message and returns once the player has acknowledged it.
    virtual void report(const QString& message) = 0;
};

// The text of the standard error box: the message, with a full stop added
// when it is not empty and its last character's code is greater than '.'.
QString errorBoxText(const QString& message);

// The standard error box: modal over the whole program, caption "MrKuz", a
// stop icon and one OK. The window that was active is active again after OK.
// Shown at the size the game is shown at (its text and icon larger, drawn
// for that size), once it is told where to read the size.
class MessageBoxReporter final : public ErrorReporter {
public:
    void report(const QString& message) override;
    void setScale(std::function<qreal()> scale) { scale_ = std::move(scale); }

private:
    std::function<qreal()> scale_;
};

} // namespace mrkuz::ui
