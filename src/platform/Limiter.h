#pragma once

#include <span>

// Keeps a stereo mix from clipping. A quiet mix passes untouched. A loud one is turned down at once,
// both sides alike, and comes back up over a fraction of a second.
class Limiter {
public:
    static constexpr float CEILING = 0.95f;

    explicit Limiter(int sampleRate);

    // Left and right samples in turn.
    void process(std::span<float> samples);

private:
    float _release;
    float _peak = 0;
};
