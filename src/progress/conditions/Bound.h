#pragma once

// A limit on a number. The limit itself is always within it.
struct Bound {
    double limit;
    bool isUpper;

    bool admits(double value) const { return isUpper ? value <= limit : value >= limit; }
};

constexpr Bound atLeast(double limit) {
    return {limit, false};
}

constexpr Bound atMost(double limit) {
    return {limit, true};
}
