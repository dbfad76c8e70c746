#pragma once

#include <functional>

namespace mrkuz::ui::idle {

// Work that can wait until the program has shown its first frame: preparing
// pictures before anyone asks for them. Once started, the pieces run one per
// turn of the event loop, in the order they were added, so the windows keep
// answering keys and clicks in between. A piece must check that what it works
// on still exists (QPointer).
void later(std::function<void()> piece);

// The first frame is on the screen: begin with the pieces. Later calls do
// nothing.
void start();

// Whether pieces are still waiting (before start, or not yet done).
bool pending();

} // namespace mrkuz::ui::idle
