#pragma once

#include "IdleWork.h"
#include "Program.h"

#include <QtTest>
#include <memory>

namespace mrkuz::test {

// The whole program as the player first has it: started, its main window
// shown and active, and the work it leaves for after the first frame done.
// Nothing when the window system would not show or activate it.
inline std::unique_ptr<Program> shownProgram() {
    auto program = std::make_unique<Program>();
    program->start();
    ui::TMainForm& form = program->windows.MainForm;
    if (!QTest::qWaitForWindowExposed(&form))
        return nullptr;
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return nullptr;
    if (!QTest::qWaitFor([] { return !ui::idle::pending(); }))
        return nullptr;
    return program;
}

} // namespace mrkuz::test
