#pragma once

#include "display/events/EventDispatcher.h"
#include "util/Enumerations.h"

#include <array>
#include <memory>
#include <vector>

class BaseTask;
class BuildManager;
class Minion;
class Station;

// The crew on one type of task: those who are waiting for work, and those who have some.
struct MinionTasks {
    TaskType task = TaskType::idle;
    std::vector<Minion*> inactive;
    std::vector<Minion*> active;

    // Whether the station has what this type of task needs.
    bool available = false;
};

// The crew roster behind the task bar. It is only as fresh as the last update, which sends Event::CHANGE, so
// it may list minions that have died since.
class TaskManager : public EventDispatcher {
public:
    using Buckets = std::array<MinionTasks, COUNT<TaskType>>;

    // In the order of the task bar's columns, which is also that of the buckets.
    static constexpr auto taskTypes = allValues<TaskType>();

    explicit TaskManager(const BuildManager& build);

    // Also sends to idle whoever is waiting for work that the station can no longer offer.
    void update();

    // A roster of the station's crew as it is now. The last update's stays as it was.
    Buckets getMinionTasks() const;

    // Lets go of the crew, for when its station is about to be replaced. Whether anyone was idle is kept,
    // since the next update goes by it.
    void forgetMinions();

    const Buckets& tasks() const { return _tasks; }

    // A new task that has chosen its rooms, and has yet to be given to the minion.
    std::unique_ptr<BaseTask> getTaskInstance(TaskType type, Minion& minion) const;
    static std::unique_ptr<BaseTask> getTaskInstanceStatic(TaskType type, Minion& minion, Station& station);

private:
    void idleStrandedMinions();
    bool isAvailable(TaskType type) const;
    bool hasRoom(CellType type) const;

    const BuildManager& _build;
    Buckets _tasks;

    // Whether the last update listed anyone idle, which the first cannot have done.
    bool _idleWasActive = true;
};
