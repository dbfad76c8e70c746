#pragma once

#include "ErrorBox.h"
#include "MainForm.h"

#include <QtTest>
#include <memory>

namespace mrkuz::test {

// The main window as the player first has it: created, shown and active.
// Nothing when the window system would not show or activate it.
inline std::unique_ptr<ui::TMainForm> shownMainForm(CuePlayer& sound, ui::ErrorReporter& errors) {
    auto form = std::make_unique<ui::TMainForm>(sound, errors, "SOUND/");
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

} // namespace mrkuz::test
