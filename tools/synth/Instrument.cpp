/*
 * Plays a note as a sum of sine waves. trace works out the pitch and loudness that the waves
 * share, one moment per block; unravel lists the waves, chorus included; addStrand mixes each into
 * the same sound, which play finally scales to a common power. unravel draws from the caller's
 * dice, so a change in the number or order of its draws alters whatever is played with them
 * afterwards.
 */
#include "synth/Instrument.h"

#include "synth/Oscillator.h"

#include <span>
#include <stdexcept>

namespace synth {

namespace {

// Pitch and level are worked out once for each block of this many frames.
constexpr std::size_t BLOCK = 32;

// Partials fade out on their way up to this frequency, well short of where they would alias.
constexpr double HIGHEST_PARTIAL = 14000;
constexpr double ROLL_OFF_WIDTH = 8000;

constexpr double CHORUS_LEVEL = 0.45;
constexpr double CHORUS_WIDTH = 0.75;
constexpr double CHORUS_SCATTER = 0.35;

// What all the partials of a note have in common at the end of one block.
struct Moment {
    double time;
    double frequency;
    double envelope;
    double tremolo;
};

// One sine wave, as one of the chorus plays it.
struct Strand {
    Partial partial;
    double pan;
    double phase;
};

std::vector<Moment> trace(const Instrument& instrument, const Note& note) {
    const double hold = std::min(note.hold, instrument.decay);
    if (hold == Instrument::FOREVER) {
        throw std::invalid_argument("an instrument that does not decay must be told how long to hold");
    }

    // Rounding down and adding one always leaves room for the release: 100 frames take 4 blocks,
    // or 128 frames.
    std::vector<Moment> moments(toFrames(hold + instrument.envelope.release) / BLOCK + 1);
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const double time = toSeconds((i + 1) * BLOCK);
        moments[i] = {time, note.frequency * toRatio(note.glide.at(time) + instrument.vibrato.at(time)),
                      instrument.envelope.levelAt(time, hold), 1 + instrument.tremolo.at(time)};
    }
    return moments;
}

std::vector<Strand> unravel(const Instrument& instrument, double pan, Dice& dice) {
    std::vector<Strand> strands;
    for (const Partial& partial : instrument.partials) {
        strands.push_back({partial, pan, 0});
        if (instrument.chorus == 0) {
            continue;
        }
        for (const double side : {-1, 1}) {
            const double detune = side * instrument.chorus * (1 + dice.within(CHORUS_SCATTER));
            strands.push_back({{partial.ratio * toRatio(detune), partial.level * CHORUS_LEVEL},
                               pan + side * CHORUS_WIDTH,
                               dice.within(0.5)});
        }
    }
    return strands;
}

void addStrand(const Instrument& instrument, const Strand& strand, std::span<const Moment> moments,
               Sound& sound) {
    const double height = std::max(strand.partial.ratio - 1, 0.0);
    // Decibels per second. An infinite decay makes this 0, so the strand holds its level.
    const double decayRate = DIED_AWAY / instrument.decay * (1 + instrument.damping * height);
    // An exponent: with a bloom of 0.5 the third harmonic gets 2, so an envelope of 0.5 counts as
    // 0.25 while 1 stays 1.
    const double lag = 1 + instrument.bloom * height;
    const Frame place = Frame::panned(strand.pan) * strand.partial.level;

    Oscillator oscillator(strand.phase);
    auto frame = sound.frames.begin();
    double level = 0;
    for (const Moment& moment : moments) {
        const double frequency = moment.frequency * strand.partial.ratio;
        // 1 up to 6000, 0.5 at 10000 and 0 from 14000.
        const double rollOff = std::clamp((HIGHEST_PARTIAL - frequency) / ROLL_OFF_WIDTH, 0.0, 1.0);
        const double target =
            std::pow(moment.envelope, lag) * toLevel(decayRate * moment.time) * moment.tremolo * rollOff;
        // Too faint at both ends of the block, so the sine is not computed; frame must still move
        // on to stay in step with the moments.
        if (std::max(level, target) < toLevel(2 * DIED_AWAY)) {
            frame += BLOCK;
            continue;
        }

        // The level ramps in a straight line across the block, since a jump at its border would
        // click.
        const double slope = (target - level) / BLOCK;
        oscillator.tune(frequency);
        for (std::size_t i = 0; i < BLOCK; ++i) {
            *frame++ += place * (oscillator.next() * level);
            level += slope;
        }
    }
}

} // namespace

std::vector<Partial> harmonics(int count, double slope) {
    std::vector<Partial> partials;
    for (int harmonic = 1; harmonic <= count; ++harmonic) {
        const double ratio = harmonic;
        partials.push_back({ratio, toLevel(slope * std::log2(ratio))});
    }
    return partials;
}

// From 2 to 0, half the time leaves 0.5. Once the time is over the pitch stays at its goal.
double Glide::at(double elapsed) const {
    const double remaining = std::max(1 - elapsed / time, 0.0);
    return to + (from - to) * remaining * remaining;
}

Sound Instrument::play(const Note& note, Dice& dice) const {
    const std::vector<Moment> moments = trace(*this, note);
    Sound sound{std::vector<Frame>(moments.size() * BLOCK)};
    double power = 0;
    for (const Strand& strand : unravel(*this, note.pan, dice)) {
        addStrand(*this, strand, moments, sound);
        power += strand.partial.level * strand.partial.level;
    }
    // Powers add, not levels: strands at 1 and 0.75 sum to 1.5625, so the sound is scaled by 0.8.
    sound.amplify(1 / std::sqrt(power));
    return sound;
}

} // namespace synth
