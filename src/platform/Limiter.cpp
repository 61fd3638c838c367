/*
 * Tracks a decaying peak over both channels and scales each left and right pair by one gain,
 * leaving samples alone while the peak rests at the knee.
 */
#include "platform/Limiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float KNEE = 0.7f;
constexpr float HEADROOM = Limiter::CEILING - KNEE;
constexpr float RELEASE_SECONDS = 0.25f;

} // namespace

Limiter::Limiter(int sampleRate)
    : _release(std::exp(-1 / (RELEASE_SECONDS * static_cast<float>(sampleRate)))) {}

void Limiter::process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        _peak = std::max({KNEE, _peak * _release, std::abs(samples[i]), std::abs(samples[i + 1])});
        if (_peak == KNEE)
            continue;
        // The excess over the knee bends toward CEILING: a peak of 1.2 becomes 0.7 + 0.25 *
        // tanh(2), about 0.94, a gain of about 0.78.
        const float gain = (KNEE + HEADROOM * std::tanh((_peak - KNEE) / HEADROOM)) / _peak;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}
