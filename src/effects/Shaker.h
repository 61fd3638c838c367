#pragma once

#include "display/geometry/Point.h"

class Sprite;

// Shakes a sprite on a damped spring, and so owns its position. Time is counted in frames.
class Shaker {
public:
    // Making a shaker ends any shake that was still under way.
    explicit Shaker(Sprite& target);

    // Kicks the spring at random for this long. Durations do not add up: the last one asked for stands.
    static void shakeDuration(double frames) { _shakeDuration = frames; }

    void shake(double powerX, double powerY);
    void shakeRandom(double power);
    void update(double delta);

private:
    static inline double _shakeDuration = 0;

    Sprite& _target;
    Point _velocity;
    Point _position;
};
