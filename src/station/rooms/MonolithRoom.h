#pragma once

#include "station/rooms/Room.h"

// A monolith and the ring of corridor around it. It is built from the start but derelict until the station
// reaches it. Its entrance is the monolith itself, where nobody can walk.
class MonolithRoom final : public Room {
public:
    explicit MonolithRoom(Upgrade reward) : Room(CellType::monolith, NO_SHAPE), upgrade(reward) {}
    explicit MonolithRoom(Blank blank) : Room(blank) {}

    // Gives the station the upgrade.
    void unlock();
    void takeOwnership() override;

    // Always a walkable one.
    Cell& getRandomCell() const override;
    Cell& getTaskCell() const override { return getRandomCell(); }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;
    void finishLoading(const Station& root) override;

    Upgrade upgrade = Upgrade::weaponRange;
};
