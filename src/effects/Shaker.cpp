/*
 * Steps a damped spring and puts the sprite at its position, cut to whole units.
 */
#include "effects/Shaker.h"

#include "display/Sprite.h"
#include "display/geometry/Math.h"
#include "platform/Random.h"

namespace {

constexpr double KICK = 3;

} // namespace

void Shaker::shake(double powerX, double powerY) {
    _velocity.offset(powerX, powerY);
}

void Shaker::shakeRandom(double power) {
    // Replaces the velocity where shake adds to it, so repeated kicks do not pile up.
    _velocity = Point::polar(power, randomUnit() * 2 * PI);
}

void Shaker::update(double delta) {
    if (_shakeDuration > 0) {
        shakeRandom(KICK);
        _shakeDuration -= delta;
    }
    // From rest, a velocity of 3 along one axis drops to 2.4 in one frame and moves the sprite by
    // 2.
    _velocity -= _velocity * _drag * delta;
    _velocity -= _position * _elasticity * delta;
    _position += _velocity * delta;
    _target.setPosition(std::trunc(_position.x), std::trunc(_position.y));
}
