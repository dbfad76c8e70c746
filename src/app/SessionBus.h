#pragma once

#include <QString>
#include <optional>

namespace mrkuz {

// Whether the session bus ($DBUS_SESSION_BUS_ADDRESS), and the
// accessibility bus it names, answer in time. The toolkit reaches both from
// the window's thread and waits for them without end: for its screen-reader
// bridge, for the desktop's settings. Nothing when they answer, or when
// there is no bus to ask; else why not, and the program is better off
// without the session bus (see `doWithoutTheSessionBus`).
std::optional<QString> sessionBusProblem();

// Makes the toolkit find no session bus at all, at once.
void doWithoutTheSessionBus();

} // namespace mrkuz
