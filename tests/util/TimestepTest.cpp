/*
 * Moves a fake clock by set amounts and checks the frame factors that Timestep derives from it.
 */
#include "util/Timestep.h"

#include "support/Runtime.h"

#include <gtest/gtest.h>

namespace {

TEST(TimestepTest, MeasuresCapsAndSmoothsFrames) {
    // But for the last two cases, a factor is the mean of the one before, at first 1, and the
    // frame's sixtieths of a second, held between 0 and 3: 16 ms give (1 + 0.96) / 2 = 0.98.
    const struct {
        const char* name;
        Timestep timestep;
        std::vector<int> milliseconds;
        std::vector<double> factors;
    } cases[] = {{"steady", Timestep(), {16, 17, 16, 17}, {0.98, 1, 0.98, 1}},
                 {"a stall", Timestep(), {5000, 17}, {2, 1.51}},
                 {"no time at all", Timestep(), {0, 0}, {0.5, 0.25}},
                 {"a clock put back", Timestep(), {40, -20}, {1.7, 0.85}},
                 {"frozen", Timestep(60, 1, 3, 7), {40, 0}, {1, 1}},
                 {"unsmoothed", Timestep(30, 1, 2, -1), {33, 500}, {0.99, 2}}};
    for (auto [name, timestep, milliseconds, factors] : cases) {
        Runtime runtime;
        // Scales tick but not realtimeDelta.
        timestep.gameSpeed = 0.25;
        for (std::size_t i = 0; i < factors.size(); ++i) {
            runtime.machine.clock().advance(milliseconds[i]);
            EXPECT_NEAR(timestep.tick(), factors[i] / 4, 1e-9) << name;
            EXPECT_NEAR(timestep.realtimeDelta(), factors[i], 1e-9) << name;
        }
    }
}

} // namespace
