#pragma once

#include "progress/conditions/StationConditions.h"

// Conditions on the enemies and their waves.

// Scouts included.
class EnemyCount final : public Count {
    using Count::Count;
    double count() const override;
};

class EnemySpawnEnabled final : public Requirement {
    bool test() const override;
};

// A lower bound is met once that wave has been beaten, and an upper one until the wave after it has come.
// With BETWEEN_WAVES, the latest wave must also be over.
class EnemyWave final : public Requirement {
public:
    enum Moment { ANY_TIME, BETWEEN_WAVES };

    explicit EnemyWave(Bound wave, Moment moment = ANY_TIME)
        : _wave(wave), _countCompleted(moment == BETWEEN_WAVES) {}
    bool test() const override;

private:
    Bound _wave;
    bool _countCompleted;
};

// From just after the warning has sounded until the wave comes.
class SpawnWarning final : public Requirement {
    bool test() const override;
};
