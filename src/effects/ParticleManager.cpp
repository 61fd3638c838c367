/*
 * Spawns particles singly or in bursts of six, moves them by the time that has passed, and drops
 * them once their age exceeds their lifespan.
 */
#include "effects/ParticleManager.h"

#include "display/geometry/Math.h"
#include "display/geometry/Point.h"
#include "platform/Random.h"

namespace {

// Room reserved at the start, not a limit: one particle more makes the vector grow.
constexpr std::size_t POOL_SIZE = 256;
constexpr int BURST_SIZE = 6;
constexpr double RISE_ACCELERATION = 0.2;

Point direction(int index) {
    return Point::polar(1, 2 * PI * index / BURST_SIZE);
}

} // namespace

void ParticleManager::init() {
    _particles.clear();
    _particles.reserve(POOL_SIZE);
}

void ParticleManager::update(double delta) {
    for (Particle& particle : _particles) {
        particle.x += particle.velocityX * delta;
        particle.y += particle.velocityY * delta;
        // The gain is in proportion to the speed, so an explosion, which starts with no upward
        // speed, never rises. At a speed of 30, a delta of 0.1 adds 0.6.
        particle.velocityZ += particle.velocityZ * RISE_ACCELERATION * delta;
        particle.z += particle.velocityZ * delta;
        particle.age += delta;
    }
    // Erasing this way keeps the order of the rest, which particles() promises.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age > particle.lifespan; });
}

void ParticleManager::explode(ParticleType type, double x, double y, double z) {
    for (int i = 0; i < BURST_SIZE; ++i) {
        const Point outward = direction(i);
        const double lifespan = randomUnit() * 0.5 + 0.25;
        add({.type = type,
             .x = x,
             .y = y,
             .z = z,
             .velocityX = outward.x,
             .velocityY = outward.y,
             .lifespan = lifespan});
    }
}

void ParticleManager::risingRain(ParticleType type, double x, double y) {
    for (int i = 0; i < BURST_SIZE; ++i) {
        const Point outward = direction(i);
        // The ring is twice as long in y as in x, and each puff draws its own speed, so the six
        // drift apart in height.
        boostPuff(type, x + outward.x / 10, y + outward.y / 5);
    }
}

void ParticleManager::boostPuff(ParticleType type, double x, double y) {
    const double speed = randomUnit() * 10 + 30;
    const double lifespan = randomUnit() * 0.3 + 0.45;
    add({.type = type, .x = x, .y = y, .velocityZ = speed, .lifespan = lifespan});
}
