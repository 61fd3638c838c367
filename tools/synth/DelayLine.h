#pragma once

#include <bit>
#include <cstddef>
#include <vector>

namespace synth {

// Remembers the latest samples written to it. Ages are in samples: the newest has age 1.
class DelayLine {
public:
    explicit DelayLine(std::size_t greatestAge) : _samples(std::bit_ceil(greatestAge + 1)) {}

    void write(double sample) { _samples[wrap(_written++)] = sample; }

    double read(std::size_t age) const { return _samples[wrap(_written - age)]; }

    double readBetween(double age) const {
        const auto whole = static_cast<std::size_t>(age);
        return read(whole) + (read(whole + 1) - read(whole)) * (age - static_cast<double>(whole));
    }

private:
    std::size_t wrap(std::size_t position) const { return position & (_samples.size() - 1); }

    std::vector<double> _samples;
    std::size_t _written = 0;
};

} // namespace synth
