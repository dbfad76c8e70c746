#pragma once

#include "GuideSound.h"
#include "Synth.h"

namespace mrkuz::soundgen {

// The finished sound to walk by, ready to be written out: short, distinct
// from the cues and from each other.
Signal guideSound(GuideSound sound);

} // namespace mrkuz::soundgen
