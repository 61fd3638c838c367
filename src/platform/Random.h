#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>

// A uniform random source that gives the same numbers for the same seed with any compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : _engine(seed) {}

    // In [0, 1).
    double next() { return static_cast<double>(_engine() >> 11) * 0x1p-53; }

    // In [low, high].
    double range(double low, double high) {
        return low + (high - low) * static_cast<double>(_engine() >> 11) / (0x1p53 - 1);
    }

    // In [0, count).
    std::size_t index(std::size_t count) {
        return static_cast<std::size_t>(next() * static_cast<double>(count));
    }

    template <class List>
    void shuffle(List& list) {
        for (std::size_t count = list.size(); count > 1; --count)
            std::swap(list[count - 1], list[index(count)]);
    }

    // A seed for a generator of one's own.
    std::uint64_t seed() { return _engine(); }

private:
    std::mt19937_64 _engine;
};

// Draws from the platform's shared source: a real in [0, 1), and an index in [0, count).
double randomUnit();
std::size_t randomIndex(std::size_t count);

// In [middle - spread, middle + spread), from the same source.
double randomAround(double middle, double spread);
