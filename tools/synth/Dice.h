#pragma once

#include <random>

namespace synth {

// Chance that falls the same way in every build.
class Dice {
public:
    // Evenly spread between -reach and reach.
    double within(double reach) { return reach * (static_cast<double>(_engine()) * 0x1p-31 - 1); }

private:
    std::mt19937 _engine;
};

} // namespace synth
