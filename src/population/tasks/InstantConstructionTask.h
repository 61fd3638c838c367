#pragma once

#include "population/tasks/ConstructionTask.h"

// An instant builder's one errand. It picks a room as any builder would, but never a mere corridor.
class InstantConstructionTask final : public ConstructionTask {
public:
    using ConstructionTask::ConstructionTask;

    void arriveAtHome() override;

private:
    double scoreHomeRoom(const Room& room) const override;
    double scoreSourceRoom(const Room& room) const override { return &room == homeRoom ? 1 : REFUSED; }
};
