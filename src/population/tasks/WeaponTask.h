#pragma once

#include "population/tasks/WorkTask.h"

// Defence: takes up a weapon in the nearest weapons room that has a place free, and fires at whatever comes
// within range. An armed defender heals twice as fast.
class WeaponTask final : public WorkTask {
public:
    explicit WeaponTask(Blank) : WorkTask(TaskType::weapons) {}

    void update(double delta, bool force) override;
    void arriveAtHome() override;

private:
    double scoreHomeRoom(const Room& room) const override;
    void work(Room& room) override;
};
