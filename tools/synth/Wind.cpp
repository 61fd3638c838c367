#include "synth/Wind.h"

#include "synth/Filter.h"

namespace synth {

namespace {

// Two independent streams stand this far to either side.
constexpr double WIDTH = 0.6;

} // namespace

Sound Wind::blow(Dice& dice) const {
    const double length = envelope.attack + envelope.release;
    Sound sound{std::vector<Frame>(toFrames(length))};
    for (const double pan : {-WIDTH, WIDTH}) {
        const Frame place = Frame::panned(pan) * toLevel(gain);

        // One filter alone would let too much hiss through.
        Filter first(from, resonance);
        Filter second(from, resonance);
        for (std::size_t i = 0; i < sound.frames.size(); ++i) {
            const double time = toSeconds(i);
            const double centre = from * std::pow(to / from, time / length);
            first.tune(centre);
            second.tune(centre);

            const double noise = dice.within(std::sqrt(SAMPLE_RATE * resonance / (2 * centre)));
            const double band = second.split(first.split(noise).middle).middle;
            sound.frames[i] += place * (band * envelope.levelAt(time, envelope.attack));
        }
    }
    return sound;
}

} // namespace synth
