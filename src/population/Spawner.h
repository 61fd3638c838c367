#pragma once

#include "population/SpawnItem.h"

#include <memory>
#include <vector>

// The station's queue of arrivals, with delays in game seconds. At most one arrives in an update, and those
// behind it in the queue lose no time off their delay in that update.
class Spawner final : public Serializable {
public:
    explicit Spawner(Station& station) : _station(&station) {}
    explicit Spawner(Blank) {}

    void spawnMinionWithOffset(Cell& cell, double delay, Point offset);
    void spawnMinion(Cell& cell, double delay);
    void spawnInstabuilder(Cell& cell, double delay);
    void spawnResource(Room& room, Resource type, double delay);

    void update(double delta);
    const std::vector<std::unique_ptr<SpawnItem>>& queue() const { return _queue; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

private:
    void spawn(const SpawnItem& item) const;

    Station* _station = nullptr;
    std::vector<std::unique_ptr<SpawnItem>> _queue;
};
