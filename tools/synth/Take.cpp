/*
 * Renders each note once and adds it to the direct sound and, if it has an echo, also to a second
 * sound that feeds the echo alone. A row of notes goes through the same path one by one, while
 * winds are only ever direct. Mixing down changes neither sound, so it can be repeated.
 */
#include "synth/Take.h"

#include "synth/Notation.h"

namespace synth {

namespace {

// Anything lower, any constant offset included, would only use up headroom.
constexpr double LOWEST_HEARD = 30;

} // namespace

void Take::play(const Instrument& instrument, double frequency, const Touch& touch) {
    const Sound sound = instrument.play({frequency, touch.hold, touch.pan, touch.glide}, _dice);
    _direct.mix(sound, touch.at, toLevel(touch.gain));
    if (touch.echo > 0) {
        _echoing.mix(sound, touch.at, toLevel(touch.gain) * touch.echo);
    }
}

void Take::play(const Instrument& instrument, std::string_view notes, const Touch& touch) {
    const std::vector<double> frequencies = pitches(notes);
    // Three notes with a spread of 0.4 stand at -0.4, 0 and 0.4 from the pan; the minimum of 1
    // avoids dividing by zero for a single note.
    const double gaps = std::max(static_cast<double>(frequencies.size()) - 1, 1.0);
    Touch next = touch;
    next.pan -= touch.spread;
    for (const double frequency : frequencies) {
        play(instrument, frequency, next);
        next.at += touch.step;
        next.gain += touch.swell;
        next.pan += 2 * touch.spread / gaps;
    }
}

void Take::blow(const Wind& wind) {
    _direct.mix(wind.blow(_dice), wind.at);
}

Sound Take::mixDown(const Space& space) const {
    Sound sound = _direct;
    sound.mix(space.echo.answer(_echoing));
    // Comes after the echo, so that the repeats reverberate too.
    sound.mix(space.reverb.answer(sound));
    sound.removeBelow(LOWEST_HEARD);
    return sound;
}

} // namespace synth
