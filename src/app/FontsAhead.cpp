#include "FontsAhead.h"

#include "Threads.h"

#include <fontconfig/fontconfig.h>

namespace mrkuz {

// fontconfig keeps one configuration for the whole process and builds it
// once; a second caller that comes while it is being built gets its own copy
// built and then dropped, so nothing is lost by starting early.
FontsAhead::FontsAhead() {
    // Without a thread to be had, the toolkit reads the configuration itself.
    loader_ = startThread("font-config", [] { FcInit(); });
}

FontsAhead::~FontsAhead() {
    wait();
}

void FontsAhead::wait() {
    if (loader_.joinable())
        loader_.join();
}

} // namespace mrkuz
