#include "FontsAhead.h"

#include <fontconfig/fontconfig.h>

namespace mrkuz {

// fontconfig keeps one configuration for the whole process and builds it
// once; a second caller that comes while it is being built gets its own copy
// built and then dropped, so nothing is lost by starting early.
FontsAhead::FontsAhead() : loader_([] { FcInit(); }) {}

FontsAhead::~FontsAhead() {
    wait();
}

void FontsAhead::wait() {
    if (loader_.joinable())
        loader_.join();
}

} // namespace mrkuz
