#pragma once

#include "synth/Take.h"

#include <initializer_list>

namespace synth {

// One chord to a bar, each written from the bass upwards with the same number of voices.
using Progression = std::vector<std::string_view>;

// A stretch of a piece: `count` bars, of which the first is bar `first`. A piece opens with bar 0.
struct Bars {
    std::size_t first;
    std::size_t count;

    std::size_t end() const { return first + count; }

    // The stretch without its first few bars, and those bars alone.
    Bars from(std::size_t bar) const { return {first + bar, count - bar}; }
    Bars until(std::size_t bar) const { return {first, bar}; }
};

// From the start of one stretch to the end of another.
Bars through(Bars first, Bars last);

// An instrument and its place in the mix.
struct Player {
    const Instrument& instrument;
    double gain = 0;
    int octave = 0; // above what is written
    double pan = 0;
    double spread = 0; // how far its notes stray from `pan`
    double echo = 0;
};

// Writes a piece of music into a take: first the harmony, section by section, then what each player
// makes of it. Melodies and figures are played slightly unevenly, as by hand.
class Score {
public:
    Score(Take& take, double beatsPerMinute, int beatsPerBar);

    Bars addSection(const Progression& chords);

    // When a bar begins, and when the last one ends.
    double timeOf(std::size_t bar) const;
    double length() const { return timeOf(_chords.size()); }

    // Holds some voices of the chords (0 is the bass), tying the notes that stay from bar to bar.
    void sustain(const Player& player, Bars bars, std::initializer_list<std::size_t> voices);

    // Sounds the voices afresh in every bar, and lets go of them after `beats`.
    void breathe(const Player& player, Bars bars, std::initializer_list<std::size_t> voices, double beats);

    // Repeats a pattern of voices and rests, such as "1.324.", one step every `beats`. It runs on across
    // the bar lines, and fades in and out over its stretch.
    void figure(const Player& player, Bars bars, std::string_view pattern, double beats);

    // Plays a line such as "-:2 F#5 A5:1.5 E5:3.5 |". A note or a rest (-) lasts one beat unless it says
    // otherwise. A bar line in the wrong place throws std::invalid_argument.
    void melody(const Player& player, Bars bars, std::string_view line);

private:
    void play(const Player& player, double frequency, Touch touch);
    void playByHand(const Player& player, double frequency, Touch touch);

    Take& _take;
    double _beat;
    int _beatsPerBar;
    std::vector<std::vector<double>> _chords;
    Dice _dice;
};

} // namespace synth
