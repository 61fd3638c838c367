/*
 * Checks how bursts are laid out, how particles move and when they are removed. Particles live in
 * one shared list: the burst functions and add() append to it, and update() moves them and drops
 * the expired. Every test starts its own Runtime first.
 */
#include "effects/ParticleManager.h"

#include "support/Runtime.h"

#include <gmock/gmock.h>

#include <array>

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;

TEST(ParticleManagerTest, BurstsFormASixPointedStar) {
    constexpr std::array<double, 6> COS{1, 0.5, -0.5, -1, -0.5, 0.5};
    constexpr std::array<double, 6> SIN{0, 0.866, 0.866, 0, -0.866, -0.866};
    Runtime runtime;
    // This copy is taken before the bursts, so it replays the very numbers that they draw.
    Random dice = runtime.machine.random();
    ParticleManager::explode(ParticleType::enemyExplosion, 3, 4, 60);
    ParticleManager::risingRain(ParticleType::minionSpawn, 3, 4);
    const auto particles = ParticleManager::particles();
    ASSERT_EQ(particles.size(), 12u);

    const auto near = [](double value) { return DoubleNear(value, 1e-4); };
    // The six directions are 60 degrees apart. An explosion draws one number per particle, for a
    // lifespan between 0.25 and 0.75.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_THAT(particles[i], testing::FieldsAre(ParticleType::enemyExplosion, 3, 4, 60, near(COS[i]),
                                                     near(SIN[i]), 0, 0, near(0.25 + dice.next() / 2)));
    for (std::size_t i = 0; i < 6; ++i) {
        // Rain draws the speed before the lifespan, so this has to be a statement of its own ahead
        // of the second draw.
        const double speed = 30 + 10 * dice.next();
        EXPECT_THAT(particles[6 + i],
                    testing::FieldsAre(ParticleType::minionSpawn, near(3 + COS[i] / 10), near(4 + SIN[i] / 5),
                                       0, 0, 0, near(speed), 0, near(0.45 + 0.3 * dice.next())));
    }
}

TEST(ParticleManagerTest, ParticlesDriftAndRiseEverFaster) {
    Runtime runtime;
    ParticleManager::add({.x = 1, .y = 1, .velocityX = 2, .velocityY = -4, .velocityZ = 30});
    ParticleManager::update(0.1);
    const Particle& particle = ParticleManager::particles()[0];
    EXPECT_DOUBLE_EQ(particle.x, 1.2);
    EXPECT_DOUBLE_EQ(particle.y, 0.6);
    EXPECT_DOUBLE_EQ(particle.velocityZ, 30.6);
    // The speed grows first, from 30 to 30.6, and the height then uses the new speed: 30.6 * 0.1 =
    // 3.06.
    EXPECT_DOUBLE_EQ(particle.z, 3.06);
}

TEST(ParticleManagerTest, ThoseThatAreNotPastTheirLifespanStayInOrder) {
    Runtime runtime;
    ParticleManager::add({.x = 1, .lifespan = 2});
    // Enough short-lived particles between the others to show that removing them in bulk keeps the
    // survivors in order.
    for (int i = 0; i < 300; ++i)
        ParticleManager::add({.lifespan = 0.5});
    ParticleManager::add({.x = 2, .lifespan = 0.6});
    ParticleManager::add({.x = 3, .lifespan = 2});
    EXPECT_EQ(ParticleManager::particles().size(), 303u);

    const auto alive = [] {
        return std::vector(ParticleManager::particles().begin(), ParticleManager::particles().end());
    };
    // A particle whose age equals its lifespan of 0.6 is still kept, and the next thousandth
    // removes it.
    ParticleManager::update(0.6);
    EXPECT_THAT(alive(), ElementsAre(Field(&Particle::x, 1), Field(&Particle::x, 2), Field(&Particle::x, 3)));
    ParticleManager::update(0.001);
    EXPECT_THAT(alive(), ElementsAre(Field(&Particle::x, 1), Field(&Particle::x, 3)));
}

} // namespace
