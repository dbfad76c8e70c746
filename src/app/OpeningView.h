#pragma once

#include "CommandLine.h"
#include "Settings.h"

namespace mrkuz {

// How large the window opens: the command line's choice winning over the
// kept one.
struct OpeningView {
    int percent;     // kLargestView: the largest that fits
    bool fullScreen; // filling the screen; `percent` is then the size it leaves it for
};

inline OpeningView openingView(const Options& options, const Settings& settings) {
    return {options.viewPercent.value_or(settings.viewPercent),
            options.fullScreen || settings.fullScreen};
}

} // namespace mrkuz
