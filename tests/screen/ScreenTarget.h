#pragma once

#include "ErrorBox.h"
#include "EventPlayer.h"
#include "MainForm.h"
#include "Replay.h"

#include <QImage>
#include <functional>
#include <string>

namespace mrkuz::test {

// The real main window as a replay target whose screen is checked after
// every event: once the event loop has had its turn, the pixels the window
// system holds for the window must be those of the window painted anew, and
// before it, while the event is handled, they must either not have changed
// at all or already be the whole of the window painted anew.
// Events reach the window as real Qt events (EventPlayer); the session's own
// timers tick as well whenever the loop turns, each tick checked the same.
class ScreenTarget final : public replay::Target {
public:
    // `size` puts the window at the size it is checked at; the checks begin
    // once the window system shows it at that size.
    explicit ScreenTarget(const std::function<void(ui::TMainForm&)>& size = {});

    void play(const Event& event) override;
    void setOuterWidth(int width) override { session_.setOuterWidthForActivation(width); }
    GameState shown() const override { return session_.game().state(); }
    int errors() const override { return boxes_.count; }

    // Whether the window system showed the window at its size.
    bool ready() const { return ready_; }
    // The first check at which the screen was not the fresh paint: after
    // which event, where, and the two pictures' files; empty while there was
    // none.
    const std::string& firstDifference() const { return difference_; }
    int checks() const { return checks_; }

    ui::TMainForm& window() { return form_; }
    // Lets the event loop have its turn.
    static void settle();

private:
    class CountingBoxes final : public ui::ErrorReporter {
    public:
        int count = 0;
        void report(const QString&) override { ++count; }
    };
    void check(const std::string& after);
    void fail(const std::string& what, const QRect& area, const QImage& screen,
              const QImage& other);

    CountingBoxes boxes_;
    ui::GameSession session_;
    ui::TMainForm form_;
    ui::EventPlayer player_;
    bool ready_ = false;
    int events_ = 0;
    int checks_ = 0;
    std::string difference_;
    QImage lastScreen_; // as the last check found it
};

// Plays `script` on `target`, checking the screen after every event; the
// first difference, or empty.
std::string firstScreenDifference(ScreenTarget& target, const std::string& script);

} // namespace mrkuz::test
