/*
 * Filters each channel to cut bass and lift treble, squares the result and adds both channels into
 * one power per frame. The average is taken over the whole sound, the greatest over a sliding
 * window; both end in toLoudness, which turns mean power into decibels.
 */
#include "synth/Loudness.h"

#include "synth/Filter.h"

#include <numeric>

namespace synth {

namespace {

constexpr double RUMBLE = 38;
constexpr double RUMBLE_RESONANCE = 0.5;
constexpr double TREBLE = 1682;
constexpr double TREBLE_GAIN = 4;
constexpr double CALIBRATION = -0.691;
constexpr double INTEGRATION_TIME = 0.2;

std::vector<double> weightedPower(const Sound& sound) {
    const double trebleLevel = toLevel(TREBLE_GAIN);
    // Half the treble gain in decibels, 2 of 4, so that the shelf climbs smoothly.
    const double middleLevel = std::sqrt(trebleLevel);
    std::vector<double> power(sound.frames.size());
    for (const auto channel : {&Frame::left, &Frame::right}) {
        // Made anew for each channel, as filters carry state.
        Filter rumble(RUMBLE, RUMBLE_RESONANCE);
        Filter shelf(TREBLE);
        for (std::size_t i = 0; i < power.size(); ++i) {
            const auto [low, middle, high] = shelf.split(rumble.split(sound.frames[i].*channel).high);
            const double heard = low + middle * middleLevel + high * trebleLevel;
            power[i] += heard * heard;
        }
    }
    return power;
}

double toLoudness(double energy, std::size_t frames) {
    return CALIBRATION + 10 * std::log10(energy / static_cast<double>(frames));
}

} // namespace

double averageLoudness(const Sound& sound) {
    const std::vector<double> power = weightedPower(sound);
    return toLoudness(std::accumulate(power.begin(), power.end(), 0.0), power.size());
}

double greatestLoudness(const Sound& sound) {
    const std::vector<double> power = weightedPower(sound);
    const std::size_t window = toFrames(INTEGRATION_TIME);
    double energy = 0;
    double greatest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        energy += power[i] - (i < window ? 0 : power[i - window]);
        greatest = std::max(greatest, energy);
    }
    // A shorter sound is still divided by the full window, so one half as long reads 3 decibels
    // lower.
    return toLoudness(greatest, window);
}

} // namespace synth
