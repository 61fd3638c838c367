#include "effects/Shaker.h"

#include "display/Sprite.h"
#include "display/geometry/Math.h"
#include "platform/Random.h"

namespace {

constexpr double DRAG = 0.2;
constexpr double ELASTICITY = 0.2;
constexpr double KICK = 3;

} // namespace

Shaker::Shaker(Sprite& target) : _target(target) {
    _shakeDuration = 0;
}

void Shaker::shake(double powerX, double powerY) {
    _velocity.offset(powerX, powerY);
}

void Shaker::shakeRandom(double power) {
    _velocity = Point::polar(power, randomUnit() * 2 * PI);
}

void Shaker::update(double delta) {
    if (_shakeDuration > 0) {
        shakeRandom(KICK);
        _shakeDuration -= delta;
    }
    _velocity -= _velocity * DRAG * delta;
    _velocity -= _position * ELASTICITY * delta;
    _position += _velocity * delta;
    _target.setPosition(std::trunc(_position.x), std::trunc(_position.y));
}
