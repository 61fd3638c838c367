#pragma once

#include "synth/Dice.h"
#include "synth/Envelope.h"
#include "synth/Sound.h"

#include <limits>
#include <vector>

namespace synth {

// One sine wave of a timbre, at `ratio` times the frequency of the note.
struct Partial {
    double ratio;
    double level;
};

// The first `count` partials of a string, each octave `slope` decibels from the one below.
std::vector<Partial> harmonics(int count, double slope);

// A slow, regular wavering.
struct Wobble {
    double rate = 0;
    double depth = 0;

    double at(double time) const { return depth * std::sin(TAU * rate * time); }
};

// A slide between two pitches, given as intervals from the note's own. It slows as it arrives.
struct Glide {
    double from = 0;
    double to = 0;
    double time = 0.1;

    double at(double elapsed) const;
};

struct Note {
    double frequency;
    double hold;
    double pan;
    Glide glide;
};

// A timbre, written as data and played by additive synthesis. A struck instrument has a `decay`; any
// other sounds for as long as it is held. All instruments have the same power at the top of the attack.
struct Instrument {
    static constexpr double FOREVER = std::numeric_limits<double>::infinity();

    std::vector<Partial> partials;
    Envelope envelope{};

    // The decay time of the fundamental. At a `damping` of 1 the second harmonic dies twice as fast.
    double decay = FOREVER;
    double damping = 0;

    // How far the upper partials lag behind the envelope, so that a note brightens as it swells.
    double bloom = 0;

    // When not 0, two softer players join in from the sides, this far flat and sharp.
    double chorus = 0;

    Wobble vibrato{}; // its depth is an interval
    Wobble tremolo{}; // its depth is a share of the level

    Sound play(const Note& note, Dice& dice) const;
};

} // namespace synth
