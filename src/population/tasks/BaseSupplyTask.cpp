/*
 * Keeps a minion carrying resources from source rooms to a home room that has space for them.
 * Recalculation picks a home, then a source, and sets the target cell; arriving at the source
 * fills the hands, and arriving at home empties them and starts another round. The front of the
 * resource list is the one being sought, and the list is rotated to try another.
 */
#include "population/tasks/BaseSupplyTask.h"

#include "effects/SoundManager.h"
#include "population/actors/Minion.h"
#include "station/Station.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"

#include <algorithm>
#include <utility>

namespace {
constexpr double BASE_SCORE = 3;
}

BaseSupplyTask::BaseSupplyTask(TaskType taskType, std::vector<Resource> resources)
    : BaseTask(taskType), _resources(std::move(resources)) {}

void BaseSupplyTask::update(double delta, bool force) {
    BaseTask::update(delta, force);

    const bool homeIsLost =
        homeRoom && (!isValidHome(*homeRoom) || (isCarrying() && !hasRoomForCarriedResource(*homeRoom)));
    // A source that has run dry matters only while the hands are empty.
    const bool sourceIsDry = sourceRoom && !isCarrying() && !sourceRoom->inventory->has(targetResource());
    if (homeIsLost || sourceIsDry)
        recalculate();
}

void BaseSupplyTask::recalculate() {
    sourceRoom = nullptr;
    targetCell = nullptr;
    // A carried resource settles what to deliver. Otherwise the present home is asked for
    // something it still has room for.
    if (isCarrying())
        turnTo(minion->carrying);
    else if (homeRoom && isValidHome(*homeRoom))
        turnUntil([this](Resource resource) { return homeRoom->inventory->hasRoom(resource); });

    // Each resource gets one turn. If none works out, targetCell stays null and the list is back
    // in the order it had before the loop.
    for (std::size_t turns = 0; turns < _resources.size(); ++turns) {
        homeRoom = findRoom(true);
        // The home comes first, because sources are scored against it.
        if (homeRoom && findSourceRoom()) {
            targetCell = isCarrying() ? homeRoom->entrance : &pickUpCell();
            addRoomActivity();
            return;
        }
        // No home wants the load, so it is put back and the remaining turns look for a source with
        // empty hands.
        if (isCarrying())
            minion->returnCarriedResource();
        nextTargetResource();
    }
}

void BaseSupplyTask::arriveAtHome() {
    // Must precede recalculate, which would otherwise plan for a load already delivered.
    minion->dropOff(*homeRoom->inventory);
    BaseTask::arriveAtHome();
    SoundManager::playPositional(Sfx::minion_resource_drop, *minion);
    recalculate();
}

void BaseSupplyTask::arriveAtSource() {
    minion->pickUp(targetResource(), *sourceRoom->inventory);
    SoundManager::playPositional(Sfx::minion_resource_pickup, *minion);
    BaseTask::arriveAtSource();
}

void BaseSupplyTask::_serialize(RecordWriter& record) const {
    BaseTask::_serialize(record);
    record.write("homeType", _homeType);
    record.write("sourceType", _sourceType);
}

void BaseSupplyTask::deserialize(const RecordReader& record) {
    BaseTask::deserialize(record);
    _homeType = record.optionalEnum<CellType>("homeType");
    _sourceType = record.optionalEnum<CellType>("sourceType");
}

double BaseSupplyTask::scoreHomeRoom(const Room& room) const {
    // Distance and activity both count against a room: a distance of 0.5 and an activity of 1
    // leave 3 - 0.5 - 1 = 1.5.
    return isValidHome(room) ? BASE_SCORE - distanceTo(room) - room.activity : REFUSED;
}

double BaseSupplyTask::scoreSourceRoom(const Room& room) const {
    const CellType roomType = room.type();
    // Refusing the home's own type stops goods from being shuffled between rooms of one kind. An
    // unset _sourceType admits the other types.
    if (roomType == homeRoom->type() || roomType == _homeType || (_sourceType && roomType != _sourceType))
        return REFUSED;
    if (!room.constructed() || !room.inventory->has(targetResource()))
        return REFUSED;
    // Measured from the home, not from where the minion stands.
    return BASE_SCORE - scoreDistance(*homeRoom->entrance, *room.entrance);
}

bool BaseSupplyTask::isValidHome(const Room& room) const {
    return room.constructed() && room.inventory->hasRoom(targetResource());
}

void BaseSupplyTask::turnTo(Resource resource) {
    turnUntil([resource](Resource first) { return first == resource; });
}

bool BaseSupplyTask::hasRoomForCarriedResource(const Room& room) const {
    return room.inventory->hasRoom(minion->carrying);
}

void BaseSupplyTask::nextTargetResource() {
    // A, B, C becomes B, C, A. The list must not be empty.
    std::rotate(_resources.begin(), _resources.begin() + 1, _resources.end());
}

bool BaseSupplyTask::isCarrying() const {
    return minion->carrying != Resource::empty && minion->carrying != Resource::_null;
}

bool BaseSupplyTask::findSourceRoom() {
    // With a load in hand no source is needed, and sourceRoom stays null.
    if (isCarrying())
        return true;
    sourceRoom = findRoom(false);
    return sourceRoom != nullptr;
}

Cell& BaseSupplyTask::pickUpCell() const {
    // Goods in the core are fetched from their own stack, except raw food. Without a stack cell,
    // the room's entrance serves.
    const bool isStacked = sourceRoom == station->core && targetResource() != Resource::rawfood;
    Cell* stack = isStacked ? station->core->getStackCell(targetResource()) : nullptr;
    return stack ? *stack : *sourceRoom->entrance;
}
