/*
 * Keeps amounts and capacities in two arrays indexed by resource. add and remove report to the
 * room after storing the new amount, so the room can read it back.
 */
#include "station/rooms/Inventory.h"

#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "station/rooms/Core.h"

#include <algorithm>
#include <utility>

int Inventory::getMax(Resource type) const {
    switch (type) {
    case Resource::_null:
    case Resource::empty: return 0;
    // These two are not among the price fields that a room saves, so their own capacity counts
    // even during construction.
    case Resource::rawfood:
    case Resource::weapon: return _max[indexOf(type)];
    default: break;
    }

    if (!_room->constructed())
        return _room->price.of(type);
    if (_room->type() == CellType::core)
        return Core::startingStock().of(type);
    return _max[indexOf(type)];
}

int Inventory::add(Resource type, int count) {
    if (type == Resource::empty)
        return 0;
    // An amount above a lowered capacity is cut here: with 5 held and a maximum of 3, adding 1
    // leaves 3.
    _resources[indexOf(type)] = std::min(get(type) + count, getMax(type));
    // Passes on the count asked for, even if less of it fitted.
    _room->handleInventoryChange(type, count);
    return get(type);
}

int Inventory::remove(Resource type, int count) {
    if (type == Resource::empty)
        return 0;
    _resources[indexOf(type)] -= count;
    _room->handleInventoryChange(type, -count);
    return get(type);
}

void Inventory::setMax(Resource type, int count) {
    if (type != Resource::empty)
        _max[indexOf(type)] = count;
}

void Inventory::transfer(Inventory& target) {
    // Negative amounts stay behind. The source slot is emptied first, and its room is not
    // notified.
    for (const Resource type : allValues<Resource>())
        if (has(type))
            target.add(type, std::exchange(_resources[indexOf(type)], 0));
}

void Inventory::reset() {
    _resources = {};
    _max = {};
}

void Inventory::_serialize(RecordWriter& record) const {
    record.writeList("max", _max);
    record.writeList("resources", _resources);
    record.write("room", _room);
}

void Inventory::deserialize(const RecordReader& record) {
    record.deserializeIntArray("max", _max, -MAX_AMOUNT, MAX_AMOUNT);
    record.deserializeIntArray("resources", _resources, -MAX_AMOUNT, MAX_AMOUNT);
    _room = record.fetch<Room>("room");
}
