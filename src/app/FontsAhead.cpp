#include "FontsAhead.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace mrkuz {

// fontconfig keeps one configuration for the whole process and builds it
// once; a second caller that comes while it is being built gets its own copy
// built and then dropped, so nothing is lost by starting early.
FontsAhead::FontsAhead() {
    try {
        loader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the toolkit reads the configuration itself.
    }
}

FontsAhead::~FontsAhead() {
    wait();
}

void FontsAhead::wait() {
    if (loader_.joinable())
        loader_.join();
}

} // namespace mrkuz
