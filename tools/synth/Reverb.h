#pragma once

#include "synth/Sound.h"

namespace synth {

// A room, made of sixteen delay lines that feed each other. Their lengths drift, so that held notes
// shimmer instead of ringing, and high frequencies die first, as they do in air.
struct Reverb {
    double decay = 1;

    // At 0 the reflections carry about as much energy as the sound that caused them.
    double gain = -12;

    // The reflections alone, until they have died away.
    Sound answer(Sound sound) const;
};

} // namespace synth
