/*
 * Carries a monolith's research to its single completion, which unlocks the room and stops further
 * progress. The room is held twice, as _room for the base classes and as _monolithRoom for its own
 * type, and loading refuses a record in which the two differ. The crew count takes only minions
 * that are inside the room on a research task.
 */
#include "station/modules/MonolithModule.h"

#include "display/geometry/Math.h"
#include "population/actors/Minion.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "station/rooms/MonolithRoom.h"
#include "util/settings/Settings.h"

MonolithModule::MonolithModule(MonolithRoom& room) : CountedMinionModule(room), _monolithRoom(&room) {}

std::string MonolithModule::info() const {
    std::string text = Settings::getUpgradeDescription(_monolithRoom->upgrade) + " ";
    if (_unlocked)
        text += "\nunlocked ";
    else if (_progress > 0)
        text += concat("\n", roundToInt(_progress * 100), "% decoded ");
    return text;
}

void MonolithModule::_serialize(RecordWriter& record) const {
    CountedMinionModule::_serialize(record);
    record.write("monolithRoom", _monolithRoom);
    record.write("unlocked", _unlocked);
}

void MonolithModule::deserialize(const RecordReader& record) {
    CountedMinionModule::deserialize(record);
    _unlocked = record.flag("unlocked");
    _monolithRoom = record.fetch<MonolithRoom>("monolithRoom");
    LoadError::unless(_monolithRoom == _room, "a monolith's research belongs to two rooms");
}

double MonolithModule::progressSpeed() const {
    return Settings::RESEARCH_SPEED;
}

void MonolithModule::completeProgress() {
    _unlocked = true;
    _monolithRoom->unlock();
    // Ends the payout loop in ModuleBase::update, which runs only above 1. Without this, a
    // progress of 2.4 would drop to 1.4 and complete a second time.
    _progress = 1;
}

bool MonolithModule::testMinion(const Minion& minion) const {
    return CountedMinionModule::testMinion(minion) && minion.task->type == TaskType::research &&
           minion.isInside(*_room);
}
