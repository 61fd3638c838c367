/*
 * Saves and restores the wave director's progress under matching keys, holding the wave number
 * alone to a range, from none yet to the highest allowed.
 */
#include "population/EnemyManagerState.h"

#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"

void EnemyManagerState::_serialize(RecordWriter& record) const {
    record.write("wave", wave);
    record.write("cooldown", cooldown);
    record.write("enabled", enabled);
    record.write("warned", warned);
}

void EnemyManagerState::deserialize(const RecordReader& record) {
    wave = record.integer("wave", NO_WAVE, MAX_WAVE);
    cooldown = record.real("cooldown");
    enabled = record.flag("enabled");
    warned = record.flag("warned");
}
