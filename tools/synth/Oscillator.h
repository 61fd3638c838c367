#pragma once

#include "synth/Units.h"

#include <array>
#include <cstdint>

namespace synth {

// A sine wave read from a table. Every pitched sound is a sum of these, so nothing can alias.
class Oscillator {
public:
    // The phase is in turns.
    explicit Oscillator(double phase) : _phase(toFixedPoint(phase)) {}

    void tune(double frequency) { _step = toFixedPoint(frequency / SAMPLE_RATE); }

    float next() {
        const std::uint32_t index = _phase / BETWEEN_ENTRIES;
        const float fraction = static_cast<float>(_phase % BETWEEN_ENTRIES) / BETWEEN_ENTRIES;
        _phase += _step;
        return TABLE[index] + (TABLE[index + 1] - TABLE[index]) * fraction;
    }

private:
    static constexpr std::int64_t TURN = std::int64_t{1} << 32;
    static constexpr std::uint32_t ENTRIES = 2048;
    static constexpr std::uint32_t BETWEEN_ENTRIES = TURN / ENTRIES;

    static inline const std::array<float, ENTRIES + 1> TABLE = [] {
        std::array<float, ENTRIES + 1> table{};
        for (std::uint32_t i = 0; i <= ENTRIES; ++i) {
            table[i] = static_cast<float>(std::sin(TAU * i / ENTRIES));
        }
        return table;
    }();

    static std::uint32_t toFixedPoint(double turns) {
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(turns * TURN));
    }

    std::uint32_t _phase;
    std::uint32_t _step = 0;
};

} // namespace synth
