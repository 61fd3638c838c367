#pragma once

#include "util/Enumerations.h"

enum class ParticleType {
    explosion,
    enemyExplosion,
    minionExplosion,
    resourceSpawnMaterial,
    resourceSpawnEnergy,
    resourceSpawnRawfood,
    resourceSpawnFood,
    minionSpawn
};

template <>
inline constexpr std::size_t COUNT<ParticleType> = indexOf(ParticleType::minionSpawn) + 1;

// One short animation, which runs once over its lifespan. Along the floor it is measured in cells, upward in
// world units, and in time in game seconds.
struct Particle {
    ParticleType type = ParticleType::explosion;
    double x = 0;
    double y = 0;
    double z = 0;
    double velocityX = 0;
    double velocityY = 0;
    double velocityZ = 0;
    double age = 0;
    double lifespan = 1;
};
