#pragma once

#include "synth/Units.h"

namespace synth {

// How a sound comes and goes: it rises for `attack` and, once let go, fades for `release`.
struct Envelope {
    double attack = 0.003;
    double release = 0.02;

    double levelAt(double time, double hold) const {
        const double remaining = ease(1 - (time - hold) / release);
        return ease(time / attack) * remaining * remaining;
    }
};

} // namespace synth
