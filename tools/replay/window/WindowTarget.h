#pragma once

#include "ErrorBox.h"
#include "EventPlayer.h"
#include "MainForm.h"
#include "Replay.h"

namespace mrkuz::replay {

// The real main window as a replay target: events reach it as real Qt
// events (EventPlayer), and through it its game session, and a dump reads
// what its widgets show. Cue errors
// take the window's own way to the error box, which here only counts them.
// Needs a QApplication.
class WindowTarget final : public Target {
public:
    WindowTarget();

    void play(const Event& event) override;
    void setOuterWidth(int width) override;
    GameState shown() const override;
    int errors() const override { return boxes_.count; }

    const ui::TMainForm& window() const { return form_; }
    ui::TMainForm& window() { return form_; }

private:
    class CountingBoxes final : public ui::ErrorReporter {
    public:
        int count = 0;
        void report(const QString&) override { ++count; }
    };

    CountingBoxes boxes_;
    ui::GameSession session_;
    ui::TMainForm form_;
    ui::EventPlayer player_;
};

} // namespace mrkuz::replay
