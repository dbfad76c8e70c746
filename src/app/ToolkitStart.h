#pragma once

#include <QtGlobal>

namespace mrkuz {

// Held while the toolkit opens the window system. Its complaints are held
// back meanwhile: should it give up (a display that refuses the connection,
// say, which the look at the environment cannot tell), the player gets one
// clear line and exit status 1 instead of the toolkit's abort; when it
// starts, its warnings follow on stderr. What the window system's own
// libraries write straight to stderr is kept aside and dropped once the
// toolkit is up; should the program crash first, it is written out after
// all, with a line saying so, before the program dies of its signal.
class ToolkitStart {
public:
    ToolkitStart();
    ~ToolkitStart();
    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;

private:
    QtMessageHandler previous_ = nullptr;
};

} // namespace mrkuz
