#pragma once

#include <cstddef>
#include <vector>

namespace synth {

// One sample for each ear. Full scale is 1.
struct Frame {
    float left = 0;
    float right = 0;

    // The levels that put a sound at `pan` without changing its power.
    static Frame panned(double pan);

    float peak() const;

    Frame operator*(double level) const {
        return {left * static_cast<float>(level), right * static_cast<float>(level)};
    }

    Frame& operator+=(Frame other) {
        left += other.left;
        right += other.right;
        return *this;
    }
};

// A stretch of stereo audio, and the cutting and splicing that can be done to it.
struct Sound {
    std::vector<Frame> frames;

    float peak() const;

    // Adds `other` from the time `at` on, growing if need be.
    void mix(const Sound& other, double at = 0, double level = 1);

    void amplify(double level);
    void removeBelow(double frequency);
    void appendSilence(double seconds);

    // Fades out and ends where the sound has died away.
    void trimTail();

    // Makes a seamless loop: whatever rings on past `length` is heard over the beginning. The loop is
    // then turned a little, so that it starts on a sample next to silence.
    void foldIntoLoop(double length);
};

} // namespace synth
