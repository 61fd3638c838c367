#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

constexpr double PI = std::numbers::pi;

// Drops the fraction. Unlike a cast it is safe for any real: it saturates, and not-a-number gives 0.
inline int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int floorToInt(double value) {
    return truncateToInt(std::floor(value));
}

// Halves go upward, so -2.5 gives -2 where std::round gives -3.
inline int roundToInt(double value) {
    return floorToInt(value + 0.5);
}

constexpr double square(double value) {
    return value * value;
}
