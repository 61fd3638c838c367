#pragma once

#include "synth/Units.h"

namespace synth {

// A two-pole state-variable filter for one channel. It can be retuned while it runs.
class Filter {
public:
    // The resonance that gives the flattest pass band.
    static constexpr double FLAT = std::numbers::sqrt2 / 2;

    // The three bands add up to the input.
    struct Bands {
        double low;
        double middle;
        double high;
    };

    explicit Filter(double frequency, double resonance = FLAT) : _damping(1 / resonance) { tune(frequency); }

    void tune(double frequency) {
        _rate = std::tan(PI * frequency / SAMPLE_RATE);
        _scale = 1 / (1 + _rate * (_rate + _damping));
    }

    Bands split(double input) {
        const double high = (input - (_rate + _damping) * _bandState - _lowState) * _scale;
        const double band = _bandState + _rate * high;
        const double low = _lowState + _rate * band;
        _bandState = band + _rate * high;
        _lowState = low + _rate * band;
        return {low, band * _damping, high};
    }

private:
    double _damping;
    double _rate = 0;
    double _scale = 0;
    double _bandState = 0;
    double _lowState = 0;
};

} // namespace synth
