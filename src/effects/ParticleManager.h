#pragma once

#include "effects/Particle.h"

#include <span>
#include <vector>

// The explosions and puffs of the world. They are neither saved nor cleared by a new game. The list's own
// spare capacity serves as the pool, so a puff allocates nothing.
class ParticleManager {
public:
    static void init();
    static void update(double delta);

    static void add(const Particle& particle) { _particles.push_back(particle); }

    // Six that fly outward, six that rise in a ring, and one that rises alone.
    static void explode(ParticleType type, double x, double y, double z = 0);
    static void risingRain(ParticleType type, double x, double y);
    static void boostPuff(ParticleType type, double x, double y);

    // Oldest first.
    static std::span<const Particle> particles() { return _particles; }

private:
    static inline std::vector<Particle> _particles;
};
