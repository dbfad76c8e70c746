#pragma once

#include "Cue.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace mrkuz {

// A sound cue whose file could not be opened. The message is the sound
// library's own text; no rule catches it, so it ends the handler that asked
// for the cue exactly at that step.
class CueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one sound channel of the game. open() silences whatever is sounding,
// then loads the file of `cue` from the sound folder `soundDir` (see
// cuePath()) and throws CueError when it cannot; play() starts the loaded
// sound from its beginning and returns at once. A failure to start playing
// is silent.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    virtual void open(std::string_view soundDir, Cue cue) = 0;
    virtual void play() = 0;
};

} // namespace mrkuz
