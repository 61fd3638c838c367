#pragma once

#include "display/events/EventDispatcher.h"
#include "population/EnemyManagerState.h"

#include <algorithm>
#include <memory>
#include <string>

class BuildManager;
class Tween;

// The wave director. It sleeps until the station has grown, and for good in zen mode; then it counts down to
// each wave, warns of it and places it. Wave 0 is scouts, which do not count as a threat, and every later one
// is worms. The countdown waits for as long as a threat is alive. It sends EnemyEvents.
class EnemyManager : public EventDispatcher {
public:
    explicit EnemyManager(const BuildManager& build) : _build(build) {}

    // A saved state is taken over after its station, whose enemies tell whether the wave is beaten.
    void reset(std::unique_ptr<EnemyManagerState> savedState = nullptr);
    void update(double delta, bool inMenu);

    // Starts the next wave. Unless forced, a director that is asleep places no enemies for it.
    void spawn(bool force = false);

    bool enabled() const { return _state->enabled; }
    int wave() const { return _state->wave; }
    bool waveIsCompleted() const { return _waveIsCompleted; }

    // The last wave that was beaten, or -1. A loaded game may hold worms from before its first wave.
    int completedWave() const { return std::max(-1, _waveIsCompleted ? wave() : wave() - 1); }

    // The seconds left until the next wave, and the share of the wait that has passed.
    double cooldown() const { return _state->cooldown; }
    double progress() const { return 1 - cooldown() / calculateCooldown(wave()); }

    // From 0 to 1: how red the sky is.
    double colorWarningIntensity() const { return _colorWarningIntensity; }

    static int getWaveEnemyCount(int wave);

    // The wait that follows a wave.
    static double calculateCooldown(int step);

    // The state as JSON.
    std::string serialize() const;

private:
    void updateWakingUp(double delta);
    void updateSpawnSounds(double delta);
    void updateCountdown(double delta);
    void addEnemy();
    void checkWaveCompletion();
    void handleWaveCompleted(bool hadCountableEnemiesBefore);
    Tween& fadeAmbience(double volume, double seconds);

    const BuildManager& _build;
    std::unique_ptr<EnemyManagerState> _state = std::make_unique<EnemyManagerState>();
    bool _waveIsCompleted = true;
    double _roomCountCooldown = 0;
    double _spawnSoundCooldown = 0;
    int _spawnSoundCount = 0;
    std::size_t _lastEnemyCount = 0;
    // Enemies other than scouts, as of the last check.
    int _numCountableEnemies = 0;
    double _colorWarningIntensity = 0;
    double _ambienceVolume = 0;
};
