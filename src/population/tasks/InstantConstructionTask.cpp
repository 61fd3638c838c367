/*
 * Completes the home room on arrival with no deliveries, then deals the minion damage of twice its
 * own hp.
 */
#include "population/tasks/InstantConstructionTask.h"

#include "population/actors/Minion.h"
#include "station/rooms/Room.h"

void InstantConstructionTask::arriveAtHome() {
    homeRoom->completeConstruction();
    minion->takeDamage(2 * minion->hp);
}

double InstantConstructionTask::scoreHomeRoom(const Room& room) const {
    return room.type() == CellType::floor ? REFUSED : ConstructionTask::scoreHomeRoom(room);
}
