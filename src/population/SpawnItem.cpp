/*
 * Saves and restores one queued arrival, and checks on loading that the place the spawner will
 * need for it is there.
 */
#include "population/SpawnItem.h"

#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "station/rooms/Room.h"

std::string_view getTag(MinionType type) {
    // The type is the index, so the tags must stay in the order of the enumerators.
    static constexpr std::array<std::string_view, COUNT<MinionType>> TAGS{"none", "normal", "instabuilder"};
    return TAGS[indexOf(type)];
}

void SpawnItem::_serialize(RecordWriter& record) const {
    record.write("resource", resource);
    record.write("cell", cell);
    record.write("room", room);
    record.write("minion", minion);
    record.write("delay", delay);
    record.write("offsetX", offset.x);
    record.write("offsetY", offset.y);
}

void SpawnItem::deserialize(const RecordReader& record) {
    delay = record.real("delay");
    minion = record.optionalEnum<MinionType>("minion").value_or(MinionType::none);
    resource = record.optionalEnum<Resource>("resource");
    cell = record.fetchOptional<Cell>("cell");
    room = record.fetchOptional<Room>("room");
    offset = {record.real("offsetX"), record.real("offsetY")};

    // A minion needs its cell and a resource its room. An item with neither is let through, since
    // spawning it does nothing.
    const bool hasPlace = minion == MinionType::none ? room || !resource : cell != nullptr;
    LoadError::unless(hasPlace, "an arrival has nowhere to arrive");
}
