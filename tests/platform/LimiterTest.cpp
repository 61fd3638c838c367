/*
 * Runs a quiet, a loud and a silent second through one limiter, which keeps its state between
 * calls, so the order of the calls matters.
 */
#include "platform/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int SAMPLE_RATE = 8000;

// One second of a tone that is half as loud on the right.
std::vector<float> tone(float level) {
    std::vector<float> samples;
    for (int i = 0; i < SAMPLE_RATE; ++i) {
        const float left = level * std::sin(0.3f * static_cast<float>(i));
        // Left and right alternate, so 8000 steps give 16000 samples.
        samples.insert(samples.end(), {left, left / 2});
    }
    return samples;
}

TEST(LimiterTest, TurnsALoudMixDownInItsShapeAndThenLetsGo) {
    Limiter limiter(SAMPLE_RATE);
    const auto limited = [&](float level) {
        std::vector<float> samples = tone(level);
        limiter.process(samples);
        return samples;
    };
    EXPECT_EQ(limited(0.6f), tone(0.6f));

    const std::vector<float> loud = limited(6);
    const std::vector<float> ideal = tone(Limiter::CEILING);
    EXPECT_LT(std::ranges::max(loud), 1);
    // The first 100 samples, 50 per channel or about 6 ms, are left out while the gain settles.
    for (std::size_t i = 100; i < loud.size(); ++i)
        ASSERT_NEAR(loud[i], ideal[i], 0.02) << i;

    limited(0);
    EXPECT_EQ(limited(0.6f), tone(0.6f));
}

} // namespace
