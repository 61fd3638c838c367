/*
 * Restarts each search with food and lets the current target decide which rooms may be homes:
 * kitchens for rawfood, barracks otherwise.
 */
#include "population/tasks/SupplyKitchenTask.h"

#include "station/rooms/Room.h"

namespace {

// Quarters that lack only one more unit are served first.
constexpr double HALF_FED_BONUS = 0.3;

} // namespace

void SupplyKitchenTask::recalculate() {
    homeRoom = nullptr;
    turnTo(Resource::food);
    BaseSupplyTask::recalculate();
}

double SupplyKitchenTask::scoreHomeRoom(const Room& room) const {
    if (targetResource() == Resource::rawfood)
        return room.type() == CellType::kitchen ? BaseSupplyTask::scoreHomeRoom(room) : REFUSED;
    if (room.type() != CellType::barrack)
        return REFUSED;
    // With exactly 1 food the base score gains 0.3; an empty room gains nothing.
    return (room.inventory->get(Resource::food) == 1 ? HALF_FED_BONUS : 0) +
           BaseSupplyTask::scoreHomeRoom(room);
}
