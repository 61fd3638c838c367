#pragma once

#include "synth/Dice.h"
#include "synth/Envelope.h"
#include "synth/Sound.h"

namespace synth {

// A band of noise that sweeps between two frequencies as it rises and falls: a tick, a puff or a gale.
// At its height it has about the power of a note, however narrow the band.
struct Wind {
    double at = 0;
    Envelope envelope{};
    double from = 1000;
    double to = from;
    double resonance = 1.5;
    double gain = 0;

    Sound blow(Dice& dice) const;
};

} // namespace synth
