/*
 * Holds arrivals back until their delay has run out, then carries them out on the station. The
 * public spawn methods merely queue an item; update counts the delays down and passes an item that
 * is due to the private spawn, which creates the minion or stocks the room. The queue is saved
 * with the station it serves, so pending arrivals outlast a reload.
 */
#include "population/Spawner.h"

#include "effects/SoundManager.h"
#include "population/actors/InstaBuilder.h"
#include "station/Station.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"

#include <utility>

void Spawner::spawnMinionWithOffset(Cell& cell, double delay, Point offset) {
    _queue.push_back(std::make_unique<SpawnItem>(delay, MinionType::normal, cell, offset));
}

void Spawner::spawnMinion(Cell& cell, double delay) {
    spawnMinionWithOffset(cell, delay, {});
}

void Spawner::spawnInstabuilder(Cell& cell, double delay) {
    _queue.push_back(std::make_unique<SpawnItem>(delay, MinionType::instabuilder, cell));
}

void Spawner::spawnResource(Room& room, Resource type, double delay) {
    _queue.push_back(std::make_unique<SpawnItem>(delay, type, room));
}

void Spawner::update(double delta) {
    for (auto item = _queue.begin(); item != _queue.end(); ++item) {
        (*item)->delay -= delta;
        // A delay of exactly 0 is not yet due: such an item arrives once an update has taken time
        // off it.
        if ((*item)->delay < 0) {
            spawn(**item);
            // Erasing invalidates the iterator, so the loop has to end here.
            _queue.erase(item);
            return;
        }
    }
}

void Spawner::_serialize(RecordWriter& record) const {
    record.write("station", _station);
    record.writeList("queue", _queue);
}

void Spawner::deserialize(const RecordReader& record) {
    _station = record.fetch<Station>("station");
    _queue = record.takeList<SpawnItem>("queue");
}

void Spawner::spawn(const SpawnItem& item) const {
    if (item.minion != MinionType::none) {
        std::unique_ptr<Minion> minion = item.minion == MinionType::normal
                                             ? std::make_unique<Minion>(*_station, *item.cell)
                                             : std::make_unique<InstaBuilder>(*_station, *item.cell);
        if (item.offset != Point())
            minion->setOffset(item.offset);
        // The offset has to be set before this, which gives the minion away.
        _station->addMinion(std::move(minion));
    } else if (item.resource) {
        item.room->inventory->add(*item.resource);
        SoundManager::playPositional(Sfx::minion_resource_drop, item.room->avgCenter());
    }
}
