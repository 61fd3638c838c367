#pragma once

#include "station/persistence/Serializable.h"
#include "util/Enumerations.h"

#include <memory>

class Cell;
class Minion;
class Room;

// One minion's work. It shuttles the minion between a source room, where something is fetched, and a home
// room, where the work is done. Each is the room that scores best: a negative score refuses a room, and of
// two equals the one that was placed first wins.
class BaseTask : public Serializable {
public:
    // A task that has chosen its rooms, and has yet to be given to the minion.
    template <class Task>
    static std::unique_ptr<BaseTask> create(Minion& worker, Station& home) {
        std::unique_ptr<BaseTask> task = std::make_unique<Task>(Blank());
        task->minion = &worker;
        task->station = &home;
        task->recalculate();
        return task;
    }

    // Every couple of seconds a task that has no work looks for some. Forced, so does one that has.
    virtual void update(double delta, bool force);
    virtual void recalculate();

    // The minion calls these only while there is a home room.
    virtual void arriveAtHome();
    virtual void arriveAtSource();

    virtual bool active() const { return targetCell != nullptr; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

    const TaskType type;
    Station* station = nullptr;
    Minion* minion = nullptr;
    Room* homeRoom = nullptr;
    Room* sourceRoom = nullptr;

    // Where the minion is going, and null while there is no work.
    Cell* targetCell = nullptr;

    // Only research keeps this up to date.
    bool inHomeRoom = false;

protected:
    static constexpr double REFUSED = -1;

    explicit BaseTask(TaskType taskType) : type(taskType) {}

    virtual double scoreHomeRoom(const Room&) const { return REFUSED; }
    virtual double scoreSourceRoom(const Room&) const { return REFUSED; }

    // Null when every room is refused.
    Room* findRoom(bool findHomeRoom) const;
    void addRoomActivity();

    // A path's length as a share of the longest known. It is a little below 0 where there is no path, and
    // that must not refuse a room: nobody can walk to a monolith's entrance.
    double scoreDistance(const Cell& from, const Cell& to) const;
    double distanceTo(const Room& room) const;

private:
    double _recalcCooldown = 2;
};
