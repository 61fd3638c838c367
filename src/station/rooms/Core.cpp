/*
 * Runs the starting room: a countdown completes it, and the opening minions and resources are
 * queued with staggered delays. postCreate needs the station, its spawner and the doorstep to be
 * set already.
 */
#include "station/rooms/Core.h"

#include "population/Spawner.h"
#include "station/Station.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "util/settings/Settings.h"

namespace {

constexpr double CONSTRUCTION_DELAY = 2;
// Keep this above CONSTRUCTION_DELAY: completing the room resets its inventory, which would wipe
// stock added earlier.
constexpr double FIRST_ARRIVAL = 4;

// How far to either side of the doorstep's middle the first minions stand.
constexpr double ELBOW_ROOM = 0.15;

} // namespace

Price Core::startingStock() {
    return {
        .food = Settings::START_FOOD, .material = Settings::START_MATERIAL, .energy = Settings::START_ENERGY};
}

void Core::postCreate() {
    _constructionDelay = CONSTRUCTION_DELAY;

    // One running delay spaces both loops. Minions come at 4, 4.6, 5.2 and so on, and the first
    // resource 0.65 after the last minion.
    double delay = FIRST_ARRIVAL;
    for (int i = 0; i < Settings::START_MINIONS; ++i) {
        station->spawner->spawnMinionWithOffset(*doorstep, delay, {i % 2 == 0 ? ELBOW_ROOM : -ELBOW_ROOM, 0});
        delay += MINION_DELAY;
    }

    for (const Resource resource : {Resource::material, Resource::energy, Resource::food}) {
        for (int i = 0; i < startingStock().of(resource); ++i) {
            delay += RESOURCE_DELAY;
            station->spawner->spawnResource(*this, resource, delay);
        }
    }
}

void Core::update(double delta) {
    Room::update(delta);
    if (constructed())
        return;

    // Room::update leaves a room without a price unfinished, so this countdown does it. It is
    // saved, so a loaded game resumes it.
    _constructionDelay -= delta;
    if (_constructionDelay < 0)
        completeConstruction();
}

Cell* Core::getStackCell(Resource resource) const {
    switch (resource) {
    case Resource::rawfood: return cellAt(0);
    case Resource::food: return cellAt(1);
    case Resource::energy: return cellAt(2);
    case Resource::material: return cellAt(3);
    case Resource::weapon: return cellAt(4);
    default: return nullptr;
    }
}

void Core::_serialize(RecordWriter& record) const {
    Room::_serialize(record);
    record.write("constructionDelay", _constructionDelay);
}

void Core::deserialize(const RecordReader& record) {
    Room::deserialize(record);
    _constructionDelay = record.real("constructionDelay");
}
