#pragma once

#include "Cue.h"
#include "Synth.h"

namespace mrkuz::soundgen {

// The finished sound of `cue`, ready to be written out.
Signal cue(Cue cue);

} // namespace mrkuz::soundgen
