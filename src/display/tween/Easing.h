#pragma once

#include <cmath>

// Curves that take the share of a tween's time that has passed to the share of the way it has come.
struct Easing {
    using Curve = double (*)(double);

    static double quadIn(double t) { return t * t; }
    static double quadOut(double t) { return t * (2 - t); }
    static double quadInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
    static double expoOut(double t) { return t < 1 ? 1 - std::exp2(-10 * t) : 1; }

    // Draws back by a tenth of the way before it sets off.
    static double backIn(double t) {
        constexpr double OVERSHOOT = 1.70158;
        return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
    }
};
