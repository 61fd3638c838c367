#pragma once

#include "synth/Take.h"

// The instruments and the spaces that the effects and the music share.
//
// They share a scale too: everything is written in the seven notes of D major. The station keeps to
// D, E, F#, A and B, which sit well on any chord of the music. The other two, C# and G, are left to
// trouble, and make the semitones and the tritone that the enemy is known by.

// Struck

// A small wooden bar, for whatever a finger does.
inline const synth::Instrument WOOD{
    .partials = {{1, 1}, {2, 0.1}, {4, 0.22}, {9.2, 0.05}},
    .envelope = {.attack = 0.002},
    .decay = 0.32,
    .damping = 0.6,
};

// Gone within a twentieth of a second, so that it can be restarted that often without being cut off.
inline const synth::Instrument PEBBLE{
    .partials = {{1, 1}, {2, 0.18}, {3, 0.06}},
    .envelope = {.attack = 0.003},
    .decay = 0.08,
    .damping = 0.3,
};

// Weight. Its overtones carry it on a speaker too small for its fundamental.
inline const synth::Instrument THUD{
    .partials = {{1, 1}, {2, 0.6}, {3, 0.35}, {4.1, 0.16}, {5.4, 0.08}},
    .envelope = {.attack = 0.004},
    .decay = 0.36,
    .damping = 0.25,
};

inline const synth::Instrument PLUCK{
    .partials = synth::harmonics(9, -9),
    .envelope = {.attack = 0.004, .release = 0.15},
    .decay = 1.1,
    .damping = 0.55,
};

// Good news.
inline const synth::Instrument GLASS{
    .partials = {{1, 1}, {2, 0.22}, {3, 0.09}, {5.04, 0.05}, {8.1, 0.02}},
    .envelope = {.attack = 0.003, .release = 0.3},
    .decay = 1.3,
    .damping = 0.45,
    .chorus = 0.03,
};

// A piano heard through felt.
inline const synth::Instrument FELT{
    .partials = {{1, 1}, {2.001, 0.38}, {3.004, 0.17}, {4.01, 0.1}, {5.02, 0.04}, {6.03, 0.02}, {7.05, 0.01}},
    .envelope = {.attack = 0.008, .release = 1.6},
    .decay = 6,
    .damping = 0.5,
    .chorus = 0.015,
};

inline const synth::Instrument CHIME{
    .partials = {{1, 1}, {2, 0.1}, {4, 0.12}, {6.02, 0.03}},
    .envelope = {.attack = 0.004, .release = 2.5},
    .decay = 4,
    .damping = 0.6,
    .chorus = 0.02,
};

// The monoliths: a bowl whose partials come in pairs that beat slowly.
inline const synth::Instrument BOWL{
    .partials = {{1, 1},
                 {1.003, 0.4},
                 {2, 0.2},
                 {2.99, 0.3},
                 {3.002, 0.16},
                 {5.04, 0.09},
                 {5.06, 0.05},
                 {8.02, 0.03}},
    .envelope = {.attack = 0.012, .release = 3},
    .decay = 12,
    .damping = 0.22,
};

// Held

// Light and lasers.
inline const synth::Instrument BEAM{
    .partials = {{1, 1}, {2, 0.2}, {3, 0.12}},
    .envelope = {.attack = 0.012, .release = 0.12},
    .chorus = 0.08,
};

// The enemy: hollow, and never still.
inline const synth::Instrument REED{
    .partials = {{1, 1}, {2, 0.12}, {3, 0.5}, {5, 0.24}, {7, 0.11}, {9, 0.05}},
    .envelope = {.attack = 0.015, .release = 0.14},
    .bloom = 0.2,
    .chorus = 0.14,
    .tremolo = {.rate = 17, .depth = 0.3},
};

inline const synth::Instrument FLUTE{
    .partials = {{1, 1}, {2, 0.2}, {3, 0.13}, {4, 0.03}, {5, 0.015}},
    .envelope = {.attack = 0.45, .release = 1.1},
    .bloom = 0.5,
    .chorus = 0.03,
    .vibrato = {.rate = 4.6, .depth = 0.05},
    .tremolo = {.rate = 0.37, .depth = 0.12},
};

inline const synth::Instrument STRINGS{
    .partials = synth::harmonics(10, -9.5),
    .envelope = {.attack = 2.4, .release = 3.6},
    .bloom = 0.3,
    .chorus = 0.07,
    .tremolo = {.rate = 0.11, .depth = 0.15},
};

// Darker than the strings, being mostly odd harmonics.
inline const synth::Instrument HORNS{
    .partials = {{1, 1}, {2, 0.14}, {3, 0.3}, {4, 0.05}, {5, 0.1}, {7, 0.035}, {9, 0.012}},
    .envelope = {.attack = 2, .release = 3.2},
    .bloom = 0.4,
    .chorus = 0.09,
    .tremolo = {.rate = 0.16, .depth = 0.2},
};

// Voices humming one long breath.
inline const synth::Instrument CHOIR{
    .partials = {{1, 1}, {2, 0.42}, {3, 0.16}, {4, 0.04}, {6, 0.02}, {8, 0.012}},
    .envelope = {.attack = 4.2, .release = 8},
    .bloom = 0.35,
    .chorus = 0.06,
    .vibrato = {.rate = 0.23, .depth = 0.025},
};

// A thin shine high above a chord.
inline const synth::Instrument HALO{
    .partials = {{1, 1}, {2, 0.3}, {4, 0.06}},
    .envelope = {.attack = 4, .release = 4},
    .chorus = 0.05,
    .tremolo = {.rate = 0.29, .depth = 0.45},
};

inline const synth::Instrument BASS{
    .partials = {{1, 1}, {2, 0.45}, {3, 0.18}, {4, 0.07}},
    .envelope = {.attack = 1.3, .release = 1.3},
    .bloom = 0.3,
};

// The same instrument, coming and going at another pace.
inline synth::Instrument paced(synth::Instrument instrument, synth::Envelope envelope) {
    instrument.envelope = envelope;
    return instrument;
}

// Spaces

inline constexpr synth::Space CLOSE{.reverb = {.decay = 0.35, .gain = -24}};
inline constexpr synth::Space CABIN{.reverb = {.decay = 0.9, .gain = -14},
                                    .echo = {.delay = 0.11, .feedback = -9}};
inline constexpr synth::Space HALL{.reverb = {.decay = 2.2, .gain = -9},
                                   .echo = {.delay = 0.19, .feedback = -8}};
inline constexpr synth::Space VOID{.reverb = {.decay = 4.5, .gain = -5},
                                   .echo = {.delay = 0.38, .feedback = -7}};
