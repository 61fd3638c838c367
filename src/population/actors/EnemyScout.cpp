/*
 * Runs the scout's bobbing and its looping ping. The base class goes first, since it advances the
 * age and the shooter; the new age then sets the altitude, and a target in range starts the frame
 * counter, from which both the sound and the picture follow.
 */
#include "population/actors/EnemyScout.h"

#include "effects/SoundManager.h"
#include "platform/Random.h"
#include "station/persistence/RecordWriter.h"
#include "util/settings/Settings.h"

#include <cmath>

namespace {

constexpr double PING_RANGE = 1.5;
constexpr double PING_FRAMES = 10;
constexpr double CYCLE_FRAMES = 16;
constexpr double FRAMES_PER_SECOND = 12;
constexpr double BOB_SPEED = 2.5;

// Scouts start at different ages, so that they bob out of step.
constexpr double MAX_STARTING_AGE = 16;

Weapon radio() {
    return {.damage = Settings::ENEMY_SCOUT_DAMAGE,
            .shootDuration = Settings::ENEMY_SCOUT_SHOOT_DURATION,
            .reloadDuration = Settings::ENEMY_SCOUT_RELOAD_DURATION,
            .scanDelay = Settings::ENEMY_SCAN_DELAY,
            .range = PING_RANGE};
}

} // namespace

EnemyScout::EnemyScout(Point place)
    : Enemy(EnemyType::scout, place,
            {Settings::ENEMY_SCOUT_MOVE_SPEED, Settings::ENEMY_SCOUT_MOVE_SPEED_VARIANCE,
             Settings::ENEMY_SCOUT_ALTITUDE},
            radio()) {
    age = randomUnit() * MAX_STARTING_AGE;
}

void EnemyScout::update(double delta) {
    Enemy::update(delta);
    z = bob(Settings::ENEMY_SCOUT_ALTITUDE, age * BOB_SPEED);

    // A cycle of 16 frames at 12 a second lasts 1.33 seconds. A counter above 0 keeps running
    // without a target.
    if (_frame > 0 || (shooter && shooter->targetInRange()))
        _frame = std::fmod(_frame + FRAMES_PER_SECOND * delta, CYCLE_FRAMES);

    // The sound is queued below frame 1 and played once the counter has passed it, so it does not
    // repeat within a cycle.
    if (_frame < 1) {
        _queuedSound = true;
    } else if (_frame > 1 && _queuedSound) {
        SoundManager::playPositional(Sfx::scout_ping, *this);
        _queuedSound = false;
    }
}

int EnemyScout::pingFrame() const {
    // From frame 10 to the end of the cycle is the pause.
    return _frame < PING_FRAMES ? static_cast<int>(_frame) : 0;
}

void EnemyScout::_serialize(RecordWriter& record) const {
    Enemy::_serialize(record);
    record.write("queuedSound", _queuedSound);
    record.write("frame", _frame);
}
