/*
 * Turns elapsed time and added work into progress, and each unit of it into a call of
 * completeProgress. Subclasses set the speed and may replace the condition and the product. By
 * default a module runs while the inventory has room for its product, or all the time if it has
 * none.
 */
#include "station/modules/ModuleBase.h"

#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "station/rooms/Room.h"

#include <algorithm>

namespace {

// A saved progress is paid out unit by unit, and only a tick's worth of work can be waiting in it.
constexpr double MAX_SAVED_PROGRESS = 100;

} // namespace

void ModuleBase::update(double delta) {
    if (!canProgress())
        return;

    // With a negative speed progress drains, and the clamp stops it at 0.
    _progress = std::max(0.0, _progress + progressSpeed() * delta);
    // Strictly above 1, so progress can rest at exactly 1: 2.5 pays out twice and leaves 0.5,
    // while 1 stays as it is.
    while (_progress > 1) {
        _progress -= 1;
        completeProgress();
    }
}

void ModuleBase::addProgress(double value) {
    if (canProgress())
        _progress += value;
}

void ModuleBase::_serialize(RecordWriter& record) const {
    record.write("room", _room);
    record.write("progress", _progress);
    record.write("minionCount", minionCount);
    record.write("produces", _produces);
}

void ModuleBase::deserialize(const RecordReader& record) {
    _progress = record.real("progress", -MAX_SAVED_PROGRESS, MAX_SAVED_PROGRESS);
    _room = record.fetch<Room>("room");
    _produces = record.optionalEnum<Resource>("produces");
    minionCount = record.integer("minionCount");
}

bool ModuleBase::canProgress() const {
    return !_produces || inventory().hasRoom(*_produces);
}

void ModuleBase::completeProgress() {
    if (_produces)
        inventory().add(*_produces);
}

Inventory& ModuleBase::inventory() const {
    return *_room->inventory;
}
