#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

// Throughout the synthesiser times are in seconds, frequencies in hertz, intervals in semitones and
// gains in decibels. A "level" is a plain factor, and a pan runs from -1 (left) to 1 (right).
namespace synth {

constexpr int SAMPLE_RATE = 44100;
constexpr double PI = std::numbers::pi;
constexpr double TAU = 2 * PI;
constexpr double OCTAVE = 12;

// A decay time is the time a sound takes to fall by this much.
constexpr double DIED_AWAY = -60;

inline std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

inline double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / SAMPLE_RATE;
}

inline double toLevel(double decibels) {
    return std::exp(decibels * std::numbers::ln10 / 20);
}

inline double toRatio(double semitones) {
    return std::exp2(semitones / OCTAVE);
}

// Rises from 0 to 1 with no corner at either end, which keeps a fade from clicking.
inline double ease(double progress) {
    return 0.5 - 0.5 * std::cos(PI * std::clamp(progress, 0.0, 1.0));
}

} // namespace synth
