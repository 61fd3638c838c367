#pragma once

#include "population/tasks/BaseSupplyTask.h"

// Food service: brings food to the quarters, and failing that, sludge to the kitchens.
class SupplyKitchenTask final : public BaseSupplyTask {
public:
    explicit SupplyKitchenTask(Blank)
        : BaseSupplyTask(TaskType::supply, {Resource::food, Resource::rawfood}) {}

    void recalculate() override;

private:
    double scoreHomeRoom(const Room& room) const override;
};
