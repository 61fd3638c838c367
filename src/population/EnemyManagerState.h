#pragma once

#include "station/persistence/Serializable.h"

// The part of the wave director that is saved.
class EnemyManagerState final : public Serializable {
public:
    static constexpr int NO_WAVE = -1;
    static constexpr double FIRST_COOLDOWN = 150;

    // A wave's size goes by its number, so no save may claim more than this. The missions end at 28.
    static constexpr int MAX_WAVE = 1000;

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

    // The last wave that came, counted from 0.
    int wave = NO_WAVE;
    double cooldown = FIRST_COOLDOWN;
    bool enabled = false;
    bool warned = false;
};
