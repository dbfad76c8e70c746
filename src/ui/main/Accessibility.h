#pragma once

namespace mrkuz::ui {

// Makes the main window's own controls known to screen readers by their
// roles: the status bar and its voice, the START button, the scene and the
// status bar's pictures. Has to run before any of them is first looked at
// (an interface, once made, is kept for the control's life); running it again
// changes nothing.
void installAccessibility();

} // namespace mrkuz::ui
