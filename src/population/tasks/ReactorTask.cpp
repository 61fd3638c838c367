/*
 * Scores working reactors for the minion and pushes the chosen one's module forward at each
 * arrival.
 */
#include "population/tasks/ReactorTask.h"

#include "station/rooms/Room.h"
#include "util/settings/Settings.h"

namespace {
constexpr double BASE_SCORE = 4;
}

double ReactorTask::scoreHomeRoom(const Room& room) const {
    if (room.type() != CellType::reactor || !room.constructed() || !room.module->active())
        return REFUSED;
    // At distance 0.2, half full and with no activity, a reactor scores 4 - 0.2 - 0.5 = 3.3.
    return BASE_SCORE - distanceTo(room) - room.inventory->fullness(Resource::energy) - room.activity;
}

void ReactorTask::work(Room& room) {
    room.module->addProgress(Settings::TASK_REACTOR_BOOST);
    targetCell = &homeRoom->getRandomCell();
    if (!homeRoom->inventory->hasRoom(Resource::energy))
        recalculate();
}
