/*
 * Sorts the crew by task and by whether they have work, and creates the tasks they are given. An
 * update builds fresh buckets, notes whether anyone was actively idle, moves stranded minions to
 * idle and only then tells the listeners, who thus see the corrected roster. Availability goes by
 * the station's rooms, except for idle, which goes by the update before.
 */
#include "population/TaskManager.h"

#include "population/actors/Minion.h"
#include "population/tasks/ConstructionTask.h"
#include "population/tasks/IdleTask.h"
#include "population/tasks/ReactorTask.h"
#include "population/tasks/ResearchTask.h"
#include "population/tasks/SupplyKitchenTask.h"
#include "population/tasks/WeaponTask.h"
#include "station/BuildManager.h"

#include <algorithm>

TaskManager::TaskManager(const BuildManager& build) : _build(build) {
    update();
}

void TaskManager::update() {
    _tasks = getMinionTasks();
    // Has to follow the line above, which still reads the old value as the availability of idle.
    // When the last idler gets work, idle thus stays available for one more update.
    _idleWasActive = !_tasks[indexOf(TaskType::idle)].active.empty();
    idleStrandedMinions();
    dispatchEvent(Event(Event::CHANGE));
}

TaskManager::Buckets TaskManager::getMinionTasks() const {
    Buckets buckets;
    for (const TaskType type : taskTypes) {
        MinionTasks& bucket = buckets[indexOf(type)];
        bucket.task = type;
        bucket.available = isAvailable(type);
    }

    for (Minion* minion : _build.station().minions) {
        // A minion that is not controllable is in no bucket, so it is not sent to idle from here
        // either.
        if (!minion->controllable())
            continue;
        MinionTasks& bucket = buckets[indexOf(minion->task->type)];
        (minion->task->active() ? bucket.active : bucket.inactive).push_back(minion);
    }
    return buckets;
}

void TaskManager::forgetMinions() {
    for (MinionTasks& bucket : _tasks) {
        bucket.inactive.clear();
        bucket.active.clear();
    }
}

std::unique_ptr<BaseTask> TaskManager::getTaskInstance(TaskType type, Minion& minion) const {
    return getTaskInstanceStatic(type, minion, _build.station());
}

std::unique_ptr<BaseTask> TaskManager::getTaskInstanceStatic(TaskType type, Minion& minion,
                                                             Station& station) {
    switch (type) {
    case TaskType::idle: return BaseTask::create<IdleTask>(minion, station);
    case TaskType::reactor: return BaseTask::create<ReactorTask>(minion, station);
    case TaskType::supply: return BaseTask::create<SupplyKitchenTask>(minion, station);
    case TaskType::construction: return BaseTask::create<ConstructionTask>(minion, station);
    case TaskType::weapons: return BaseTask::create<WeaponTask>(minion, station);
    case TaskType::research: return BaseTask::create<ResearchTask>(minion, station);
    }
    return nullptr;
}

void TaskManager::idleStrandedMinions() {
    MinionTasks& idle = _tasks[indexOf(TaskType::idle)];
    for (MinionTasks& bucket : _tasks) {
        // Idle may itself be unavailable, and still has to be skipped: the loop below would append
        // to the very vector it is walking through, which can invalidate its iterators.
        if (bucket.available || &bucket == &idle)
            continue;
        // Those who have work keep their task. If the last kitchen goes, the waiting supply crew
        // turns idle now, while a busy member stays on supply at least until its task is no longer
        // active.
        for (Minion* minion : bucket.inactive) {
            minion->setTask(getTaskInstance(TaskType::idle, *minion));
            idle.inactive.push_back(minion);
        }
        bucket.inactive.clear();
    }
}

bool TaskManager::isAvailable(TaskType type) const {
    switch (type) {
    case TaskType::idle: return _idleWasActive;
    case TaskType::reactor: return hasRoom(CellType::reactor);
    case TaskType::supply: return hasRoom(CellType::kitchen) && hasRoom(CellType::garden);
    case TaskType::construction: return _build.station().roomCount() > 0;
    case TaskType::weapons: return hasRoom(CellType::weapon);
    case TaskType::research: return hasRoom(CellType::monolith);
    }
    return false;
}

bool TaskManager::hasRoom(CellType type) const {
    return std::ranges::any_of(_build.station().rooms, [type](const Room* room) {
        if (room->type() != type || !room->constructed() || !room->isClaimed())
            return false;
        // A monolith offers research only until its progress is exactly 1.
        return type != CellType::monolith || room->module->progress() != 1;
    });
}
