#pragma once

#include "GameSession.h"
#include "MainForm.h"
#include "RecordingCuePlayer.h"
#include "RecordingReporter.h"
#include "ShownMainForm.h"

#include <QtTest>
#include <memory>

namespace mrkuz::test {

// What the window's tests share: a game session on a cue player and an error
// reporter that record what they are asked, and its main window as the
// player first has it. A test class derives from it beside QObject and
// starts a new game in its init() slot: showMainForm(), or startSession()
// for the session alone.
class ShownGame {
protected:
    RecordingCuePlayer sound;
    RecordingReporter errors;
    std::unique_ptr<ui::GameSession> session;
    std::unique_ptr<ui::TMainForm> form;

    GameState& state() { return session->game().state(); }
    // A key pressed and let go on the main window.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(form.get(), key, mods);
    }

    // A new game with no window yet, on a cue player and a reporter that have
    // been asked nothing.
    void startSession() {
        form.reset();
        session.reset();
        sound = {};
        errors = {};
        session = std::make_unique<ui::GameSession>(sound, errors, "SOUND/");
    }
    // A new game with its main window shown and active; false when the
    // window system would not show or activate it.
    [[nodiscard]] bool showMainForm() {
        startSession();
        form = shownMainForm(*session);
        return form != nullptr;
    }
};

} // namespace mrkuz::test
