/*
 * Answers conditions about enemies and waves by asking the enemy manager or the station afresh at
 * each test, remembering nothing between tests.
 */
#include "progress/conditions/EnemyConditions.h"

#include "population/EnemyManager.h"
#include "station/Station.h"
#include "util/settings/Settings.h"

namespace {

// The sound is left to ring out before anything is said about it.
constexpr double WARNING_LENGTH = 2;

} // namespace

double EnemyCount::count() const {
    return static_cast<double>(station().enemies.size());
}

bool EnemySpawnEnabled::test() const {
    return _game.enemies->enabled();
}

bool EnemyWave::test() const {
    const EnemyManager& enemies = *_game.enemies;
    if (_countCompleted && !enemies.waveIsCompleted())
        return false;
    // With atLeast(9), beating wave 9 is enough. With atMost(9), the answer turns false once
    // wave() gives 10.
    return _wave.admits(_wave.isUpper ? enemies.wave() : enemies.completedWave());
}

bool SpawnWarning::test() const {
    return _game.enemies->cooldown() < Settings::SPAWN_WARNING_TIME - WARNING_LENGTH;
}
