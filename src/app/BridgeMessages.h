#pragma once

namespace mrkuz {

// Once the accessibility bus has gone or stopped answering, Qt's bridge to
// it complains at every key the player presses. From this call on, the
// first of its complaints reaches stderr as usual and the rest are dropped;
// every other message passes as before.
void sayBridgeErrorsOnce();

} // namespace mrkuz
