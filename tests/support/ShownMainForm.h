#pragma once

#include "ErrorBox.h"
#include "GameSession.h"
#include "MainForm.h"

#include <QtTest>
#include <memory>

namespace mrkuz::test {

// The main window as the player first has it: created on `session`, shown
// and active. Nothing when the window system would not show or activate it.
inline std::unique_ptr<ui::TMainForm> shownMainForm(ui::GameSession& session) {
    auto form = std::make_unique<ui::TMainForm>(session);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

} // namespace mrkuz::test
