#pragma once

#include "population/tasks/BaseSupplyTask.h"

struct Price;

// Delivers the price of unfinished rooms: the prioritised one first, then those nearly done and those near.
// While the station is small, the rooms that produce come before the others.
class ConstructionTask : public BaseSupplyTask {
public:
    explicit ConstructionTask(Blank);

    void recalculate() override;
    void arriveAtHome() override;

    // Whether the home room, if there is one, has all that it needs.
    bool isConstructionComplete() const;

    // Whether the room holds a resource that the home room still lacks.
    bool hasNeededResource(Resource resource, const Room& room) const;
    static int getNumRequiredResource(Resource resource, const Price& price);

protected:
    double scoreHomeRoom(const Room& room) const override;
    double scoreSourceRoom(const Room& room) const override;
    bool isValidHome(const Room& room) const override;
};
