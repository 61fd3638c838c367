#include "population/tasks/WorkTask.h"

#include "population/actors/Minion.h"
#include "station/Station.h"

#include <algorithm>

// As in every task, the arrival first turns to the other room's task cell, and then the work chooses a cell
// of its own. A monolith's task cell is drawn at random, so that draw is made even though it goes unused.
void WorkTask::arriveAtHome() {
    BaseTask::arriveAtHome();
    work(*homeRoom);
}

void WorkTask::arriveAtSource() {
    BaseTask::arriveAtSource();
    work(*sourceRoom);
}

void WorkTask::finishLoading(const Station&) {
    for (const Room* room : {homeRoom, sourceRoom})
        LoadError::unless(!room || room->module, "a minion works in a room that has no work");
}

int WorkTask::countOthersAt(const Room& room) const {
    return static_cast<int>(std::ranges::count_if(station->minions, [&](const Minion* other) {
        return other != minion && other->task->homeRoom == &room;
    }));
}
