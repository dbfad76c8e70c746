#pragma once

#include "Synth.h"

namespace mrkuz::soundgen {

// The finished sound of cue `number` (0 to 23), ready to be written out.
Signal cue(int number);

} // namespace mrkuz::soundgen
