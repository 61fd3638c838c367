#pragma once

#include "population/tasks/BaseTask.h"

// Work inside one room, which is both home and source. The minion wanders from cell to cell there, and every
// arrival is a piece of work for the room's module.
class WorkTask : public BaseTask {
public:
    void arriveAtHome() override;
    void arriveAtSource() override;

    void finishLoading(const Station& root) override;

protected:
    using BaseTask::BaseTask;

    // Does the work in the room arrived at, and chooses the next cell.
    virtual void work(Room& room) = 0;

    double scoreSourceRoom(const Room& room) const override { return &room == homeRoom ? 1 : REFUSED; }

    // The other minions, whatever their tasks, that have this room for their home.
    int countOthersAt(const Room& room) const;
};
