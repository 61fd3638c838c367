#pragma once

#include "population/tasks/WorkTask.h"

// Engineering: hurries a reactor along, preferring an empty one, and moves on when it is full.
class ReactorTask final : public WorkTask {
public:
    explicit ReactorTask(Blank) : WorkTask(TaskType::reactor) {}

private:
    double scoreHomeRoom(const Room& room) const override;
    void work(Room& room) override;
};
