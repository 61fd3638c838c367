#pragma once

#include "synth/Echo.h"
#include "synth/Instrument.h"
#include "synth/Reverb.h"
#include "synth/Wind.h"

#include <string_view>

namespace synth {

// How a note or a row of notes is played. With no `step` they make a chord.
struct Touch {
    double at = 0;
    double step = 0; // from one note to the next
    double hold = Instrument::FOREVER;
    double gain = 0;
    double swell = 0; // added to the gain from one note to the next
    Glide glide{};
    double pan = 0;
    double spread = 0; // the first note stands this far left of `pan`, the last as far right
    double echo = 0;   // the level of the first repeat
};

// Where a take is recorded.
struct Space {
    Reverb reverb;
    Echo echo{};
};

// A recording in progress. Notes and winds are added in any order, and then heard together in a space.
class Take {
public:
    void play(const Instrument& instrument, double frequency, const Touch& touch);
    void play(const Instrument& instrument, std::string_view notes, const Touch& touch = {});
    void blow(const Wind& wind);

    // Runs on until the space has fallen silent. Its level is arbitrary.
    Sound mixDown(const Space& space) const;

private:
    Sound _direct;
    Sound _echoing;
    Dice _dice;
};

} // namespace synth
