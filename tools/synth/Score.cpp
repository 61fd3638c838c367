/*
 * Turns bars, beats and chord voices into notes with a time in seconds and a frequency in hertz,
 * and passes each to the take at once. Chords come first: sustain, breathe and figure look them up
 * with at(), so a bar not yet added or a voice the chord lacks throws std::out_of_range. A melody
 * brings its own pitches and needs only the time grid. Every note ends in play, which applies the
 * player's settings.
 */
#include "synth/Score.h"

#include "synth/Notation.h"

#include <stdexcept>
#include <string>

namespace synth {

namespace {

constexpr double UNEVEN_TIME = 0.01;
constexpr double UNEVEN_GAIN = 1.5;

// How much softer a figure is at its ends than in its middle.
constexpr double FIGURE_FADE = 14;

} // namespace

Bars through(Bars first, Bars last) {
    return {first.first, last.end() - first.first};
}

Score::Score(Take& take, double beatsPerMinute, int beatsPerBar)
    : _take(take), _beat(60 / beatsPerMinute), _beatsPerBar(beatsPerBar) {}

Bars Score::addSection(const Progression& chords) {
    const Bars section{_chords.size(), chords.size()};
    for (const std::string_view chord : chords) {
        _chords.push_back(pitches(chord));
    }
    return section;
}

double Score::timeOf(std::size_t bar) const {
    return static_cast<double>(bar) * _beatsPerBar * _beat;
}

void Score::sustain(const Player& player, Bars bars, std::initializer_list<std::size_t> voices) {
    for (const std::size_t voice : voices) {
        std::size_t start = bars.first;
        // Runs one step past the last bar so that the final note is played too; the first test
        // keeps that bar from being looked up. With C, C, F in bars 0 to 2, bar 2 plays C for two
        // bars and bar 3 plays F for one.
        for (std::size_t bar = start + 1; bar <= bars.end(); ++bar) {
            const double held = _chords.at(start).at(voice);
            if (bar == bars.end() || _chords.at(bar).at(voice) != held) {
                play(player, held, {.at = timeOf(start), .hold = timeOf(bar - start)});
                start = bar;
            }
        }
    }
}

void Score::breathe(const Player& player, Bars bars, std::initializer_list<std::size_t> voices,
                    double beats) {
    for (std::size_t bar = bars.first; bar < bars.end(); ++bar) {
        for (const std::size_t voice : voices) {
            play(player, _chords.at(bar).at(voice), {.at = timeOf(bar), .hold = beats * _beat});
        }
    }
}

void Score::figure(const Player& player, Bars bars, std::string_view pattern, double beats) {
    // With 4 beats to a bar and steps of 0.5 this is 8, so step 9 takes the second bar's chord,
    // but index 3 of a six-step pattern.
    const auto stepsPerBar = static_cast<std::size_t>(std::lround(_beatsPerBar / beats));
    for (std::size_t step = 0; step < bars.count * stepsPerBar; ++step) {
        const char voice = pattern[step % pattern.size()];
        if (voice == '.') {
            continue;
        }
        const double elapsed = static_cast<double>(step) * beats * _beat;
        // Gives -14 dB at the first step and 0 in the middle. The root makes the rise quick: a
        // quarter of the way in, it is already at -2.2 dB.
        const double arch = std::sqrt(std::sin(PI * elapsed / timeOf(bars.count)));
        const std::vector<double>& chord = _chords.at(bars.first + step / stepsPerBar);
        playByHand(player, chord.at(static_cast<std::size_t>(voice - '0')),
                   {.at = timeOf(bars.first) + elapsed, .gain = FIGURE_FADE * (arch - 1)});
    }
}

void Score::melody(const Player& player, Bars bars, std::string_view line) {
    double beat = 0;
    std::size_t barLines = 0;
    for (const std::string_view word : words(line)) {
        if (word == "|") {
            // Compared exactly, so lengths must add up without rounding, as halves and quarters
            // do. Notes before a misplaced bar line are already in the take when this throws.
            if (++barLines > bars.count || beat != static_cast<double>(barLines) * _beatsPerBar) {
                throw std::invalid_argument("bar " + std::to_string(barLines) +
                                            " does not fit: " + std::string(line));
            }
            continue;
        }

        const std::string_view name = word.substr(0, word.find(':'));
        const double beats = name == word ? 1 : std::stod(std::string(word.substr(name.size() + 1)));
        if (name != "-") {
            playByHand(player, pitch(name), {.at = timeOf(bars.first) + beat * _beat, .hold = beats * _beat});
        }
        beat += beats;
    }
}

void Score::play(const Player& player, double frequency, Touch touch) {
    // Gain adds to what the caller set, while pan and echo replace it.
    touch.gain += player.gain;
    touch.pan = player.pan + _dice.within(player.spread);
    touch.echo = player.echo;
    _take.play(player.instrument, frequency * toRatio(OCTAVE * player.octave), touch);
}

void Score::playByHand(const Player& player, double frequency, Touch touch) {
    // The constant delay offsets the random stray, as a start before 0 would wrap to a huge frame
    // index.
    touch.at += UNEVEN_TIME + _dice.within(UNEVEN_TIME);
    touch.gain += _dice.within(UNEVEN_GAIN);
    play(player, frequency, touch);
}

} // namespace synth
