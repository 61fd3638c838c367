#pragma once

#include "display/geometry/Point.h"

class Sprite;

// Shakes a sprite on a damped spring, and so owns its position. Time is counted in frames.
class Shaker {
public:
    explicit Shaker(Sprite& target) : _target(target) {}

    // Kicks the spring at random for this long, whichever shaker runs. Durations do not add up: the last one
    // asked for stands, and it outlives the shaker that was counting it down.
    static void shakeDuration(double frames) { _shakeDuration = frames; }

    void shake(double powerX, double powerY);
    void shakeRandom(double power);
    void update(double delta);

private:
    static inline double _shakeDuration = 0;

    Point _velocity;
    Point _position;
    Sprite& _target;
    // Per frame: how much of the velocity is lost, and how hard the spring pulls back.
    double _drag = 0.2;
    double _elasticity = 0.2;
};
