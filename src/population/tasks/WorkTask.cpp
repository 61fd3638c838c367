#include "population/tasks/WorkTask.h"

#include "population/actors/Minion.h"
#include "station/Station.h"

#include <algorithm>

void WorkTask::arriveAtHome() {
    work(*homeRoom);
}

void WorkTask::arriveAtSource() {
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
