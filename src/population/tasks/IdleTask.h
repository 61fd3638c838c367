#pragma once

#include "population/tasks/BaseTask.h"

// No work at all. The minion stands where it stopped, and counts as active since it is waiting for nothing.
class IdleTask final : public BaseTask {
public:
    explicit IdleTask(Blank) : BaseTask(TaskType::idle) {}

    void recalculate() override {
        homeRoom = nullptr;
        sourceRoom = nullptr;
        targetCell = nullptr;
    }

    bool active() const override { return true; }
};
