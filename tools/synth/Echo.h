#pragma once

#include "synth/Sound.h"

namespace synth {

// Repeats that bounce from left to right, each darker than the last and `feedback` decibels from it.
struct Echo {
    double delay = 0.15;
    double feedback = -7;

    // The repeats alone, until they have died away.
    Sound answer(Sound sound) const;
};

} // namespace synth
