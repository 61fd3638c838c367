#pragma once

#include "population/tasks/BaseTask.h"

#include <optional>
#include <vector>

// Hauling: fetches one unit from the source room and drops it in the home room. The resources take turns,
// and the first for which both rooms can be found is the one hauled.
class BaseSupplyTask : public BaseTask {
public:
    // Thinks again at once when the home fills up or the source runs dry.
    void update(double delta, bool force) override;
    void recalculate() override;
    void arriveAtHome() override;
    void arriveAtSource() override;

    Resource targetResource() const { return _resources.front(); }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

protected:
    BaseSupplyTask(TaskType taskType, std::vector<Resource> resources);

    double scoreHomeRoom(const Room& room) const override;
    double scoreSourceRoom(const Room& room) const override;
    virtual bool isValidHome(const Room& room) const;

    void turnTo(Resource resource);
    bool hasRoomForCarriedResource(const Room& room) const;

    std::vector<Resource> _resources;

private:
    void nextTargetResource();

    // Turns the list until its first resource passes the test, or all the way round.
    template <class Test>
    void turnUntil(Test test) {
        for (std::size_t turns = 0; turns < _resources.size() && !test(targetResource()); ++turns)
            nextTargetResource();
    }

    bool isCarrying() const;
    bool findSourceRoom();
    Cell& pickUpCell() const;

    // A type that is refused as a source, and the only one allowed. No task of the game's narrows its choice
    // so.
    std::optional<CellType> _homeType;
    std::optional<CellType> _sourceType;
};
