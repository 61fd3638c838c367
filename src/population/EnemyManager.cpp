/*
 * Runs the enemy waves: it counts down, warns, spawns and notices when a wave is beaten. `reset`
 * has to come first, as it creates the state that the rest reads. From then on `update` drives
 * everything: it wakes the waves once enough rooms are built, recounts when the number of enemies
 * has changed, and lets the countdown run only while no countable enemy is left. Scouts are not
 * countable, so they never hold the countdown up. `spawn` starts the next wave, from the countdown
 * or from outside.
 */
#include "population/EnemyManager.h"

#include "display/Lib.h"
#include "display/geometry/Math.h"
#include "display/tween/Tweens.h"
#include "effects/SoundManager.h"
#include "platform/Random.h"
#include "population/actors/EnemyScout.h"
#include "population/actors/EnemyWorm.h"
#include "station/BuildManager.h"
#include "station/GameEvents.h"
#include "station/persistence/Serializer.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double ROOM_COUNT_INTERVAL = 5;
constexpr double COOLDOWN_CUT_PER_WAVE = 10;
constexpr double MIN_COOLDOWN = 21;
constexpr int SCOUT_COUNT = 2;
constexpr double SCOUT_SPREAD = 0.02;

// Scouts come together from the top of the screen, and worms from anywhere. Scouts set aside the first two
// draws and take two more.
Point approachDirection(bool isScout) {
    const double x = randomUnit();
    const double y = randomUnit();
    if (!isScout)
        return {x - 0.5, y - 0.5};
    const double scoutX = randomUnit();
    const double scoutY = randomUnit();
    // Both coordinates lie between -1 and -0.98, so the directions of two scouts differ by little
    // more than a degree.
    return {SCOUT_SPREAD * scoutX - 1, SCOUT_SPREAD * scoutY - 1};
}

} // namespace

void EnemyManager::reset(std::unique_ptr<EnemyManagerState> savedState) {
    _state = savedState ? std::move(savedState) : std::make_unique<EnemyManagerState>();
    _roomCountCooldown = ROOM_COUNT_INTERVAL;
    _spawnSoundCooldown = 0;
    _spawnSoundCount = 0;
    _lastEnemyCount = 0;
    _numCountableEnemies = 0;
    _colorWarningIntensity = 0;
    _ambienceVolume = 0;

    // An empty station is left out, because the check would find nothing countable and announce a
    // completed wave on loading.
    if (!_build.station().enemies.empty())
        checkWaveCompletion();
    _waveIsCompleted = _numCountableEnemies == 0;

    // The last of a loaded wave may die before the first update, which has to see that as a change.
    if (_numCountableEnemies > 0)
        _lastEnemyCount = _build.station().enemies.size();
    // Tweens from before the reset would go on changing the fields set above. The new fade has to
    // start after this, or it would be stopped too.
    Tweens::stop(*this);
    fadeAmbience(_numCountableEnemies > 0 ? 1 : 0, 0.01);
}

void EnemyManager::update(double delta, bool inMenu) {
    SoundManager::setAmbienceLevel(inMenu ? 0 : _ambienceVolume);
    if (inMenu)
        return;

    // This comes before the test of `enabled`, so waves that wake up here start counting down in
    // the same update.
    updateWakingUp(delta);
    if (const std::size_t count = _build.station().enemies.size();
        std::exchange(_lastEnemyCount, count) != count)
        checkWaveCompletion();
    if (!enabled())
        return;

    updateSpawnSounds(delta);
    if (_numCountableEnemies == 0)
        updateCountdown(delta);
}

void EnemyManager::spawn(bool force) {
    // The wave goes up first, since the cooldown, the number of enemies and their kind all follow
    // from the new number. It goes up even when no enemies are added.
    ++_state->wave;
    _state->cooldown = calculateCooldown(wave());
    _state->warned = false;
    _waveIsCompleted = false;

    if (force || enabled())
        for (int i = 0; i < getWaveEnemyCount(wave()); ++i)
            addEnemy();
    if (wave() > 0)
        fadeAmbience(1, 1).ease(Easing::quadIn);

    // `addEnemy` has already brought `_lastEnemyCount` up to date, so the next update sees no
    // change. Without a count here, the countdown would run on while the new worms live.
    checkWaveCompletion();
    dispatchEvent(EnemyEvent(EnemyEvent::WAVE_START));
}

int EnemyManager::getWaveEnemyCount(int wave) {
    if (wave == 0)
        return SCOUT_COUNT;
    // Wave 5 brings 6 enemies in plus mode, and otherwise floor(2.5) + 1 = 3.
    return Settings::GAME_MODE == Settings::MODE_PLUS ? wave + 1 : floorToInt(wave / 2.0) + 1;
}

double EnemyManager::calculateCooldown(int step) {
    if (step == EnemyManagerState::NO_WAVE)
        return EnemyManagerState::FIRST_COOLDOWN;
    // With a delay of 60, wave 3 would get 30 and wave 4 would get 21, as 20 falls below the
    // minimum.
    return std::max(Settings::ENEMY_SPAWN_DELAY - COOLDOWN_CUT_PER_WAVE * step, MIN_COOLDOWN);
}

std::string EnemyManager::serialize() const {
    return Serializer::serializeInline(*_state);
}

void EnemyManager::updateWakingUp(double delta) {
    // The rooms are counted only when the interval has run out, and no longer once the waves are
    // enabled. In zen mode this never enables them.
    if (Settings::GAME_MODE == Settings::MODE_ZEN || enabled() || _roomCountCooldown >= 0) {
        _roomCountCooldown -= delta;
        return;
    }

    const Station& station = _build.station();
    _state->enabled = std::ranges::count_if(station.rooms, &Room::constructed) - station.baseRoomCount >=
                      Settings::SPAWN_AT_ROOM_COUNT;
    _roomCountCooldown = ROOM_COUNT_INTERVAL;
}

// `addEnemy` raises the count at once for a whole wave, and this plays the sounds one by one, with
// the delay between them.
void EnemyManager::updateSpawnSounds(double delta) {
    _spawnSoundCooldown -= delta;
    if (_spawnSoundCooldown >= 0 || _spawnSoundCount == 0)
        return;
    SoundManager::play(Sfx::flyer_spawn);
    _spawnSoundCooldown = Settings::SPAWN_SOUND_DELAY;
    --_spawnSoundCount;
}

void EnemyManager::updateCountdown(double delta) {
    _state->cooldown -= delta;
    // `warned` stays set until `spawn` clears it, so the warning starts once for each countdown
    // rather than on every update below the limit.
    if (!_state->warned && cooldown() < Settings::SPAWN_WARNING_TIME) {
        _state->warned = true;
        SoundManager::play(Sfx::flyer_warning);
        _colorWarningIntensity = 0;
        Tweens::to(*this, 0.5, {{&EnemyManager::_colorWarningIntensity, 1}})
            .ease(Easing::quadIn)
            .reflect()
            .repeat(3);
    }
    if (cooldown() < 0)
        spawn();
}

void EnemyManager::addEnemy() {
    Station& station = _build.station();
    const bool isScout = wave() == 0;
    Point place = approachDirection(isScout);
    place.normalize(station.maxDistance() / 2);

    if (isScout)
        station.addEnemy(std::make_unique<EnemyScout>(place));
    else
        station.addEnemy(std::make_unique<EnemyWorm>(place));
    _lastEnemyCount = station.enemies.size();
    ++_spawnSoundCount;
}

void EnemyManager::checkWaveCompletion() {
    const auto countable = std::ranges::count_if(
        _build.station().enemies, [](const Enemy* enemy) { return enemy->type != EnemyType::scout; });
    // The count before tells a wave whose last worm has just gone from a check that found none
    // earlier either.
    const int before = std::exchange(_numCountableEnemies, static_cast<int>(countable));
    if (_numCountableEnemies == 0)
        handleWaveCompleted(before > 0);
}

void EnemyManager::handleWaveCompleted(bool hadCountableEnemiesBefore) {
    _waveIsCompleted = true;
    Lib::trace("completed wave: ", completedWave());
    dispatchEvent(EnemyEvent(EnemyEvent::WAVE_COMPLETE));

    // Scouts never count, so the end of their wave shows only in the station having no enemies
    // left.
    const bool lastScoutIsGone = completedWave() == 0 && _build.station().enemies.empty();
    if (hadCountableEnemiesBefore || lastScoutIsGone) {
        SoundManager::play(Sfx::flyer_wave_complete);
        fadeAmbience(0, 2).ease(Easing::quadOut);
    }
}

// A warning that is flashing runs on to its end, or the sky would stay red.
Tween& EnemyManager::fadeAmbience(double volume, double seconds) {
    Tweens::stop(*this, _ambienceVolume);
    return Tweens::alongside(*this, seconds, {{&EnemyManager::_ambienceVolume, volume}});
}
