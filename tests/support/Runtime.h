#pragma once

#include "support/TestPlatform.h"

// What the lower floors need in order to run without the game around them: a test platform, the stage, a
// running clock, sound and particles. It leaves no process-wide state behind, settings included.
class Runtime {
public:
    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime();

    // Lets real time pass, and the tweens catch up with it.
    void advance(double seconds);

    TestPlatform machine;
};
