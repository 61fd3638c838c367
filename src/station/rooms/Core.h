#pragma once

#include "station/rooms/Room.h"

// The room that the station starts from. It completes itself, and brings the first crew and stock. Its age is
// the game's, and its first cell is its doorstep.
class Core final : public Room {
public:
    // Between the arrivals that the core brings, in seconds.
    static constexpr double MINION_DELAY = 0.6;
    static constexpr double RESOURCE_DELAY = 0.05;

    Core() : Room(CellType::core, NO_SHAPE) {}
    explicit Core(Blank blank) : Room(blank) {}

    // Also the most that the core can hold.
    static Price startingStock();

    // For the station, once the whole map is laid out.
    void postCreate();
    void setDoorstep(Cell& cell) { doorstep = &cell; }
    void update(double delta) override;

    // Each resource has its stack on a cell of its own. Null for one that has none.
    Cell* getStackCell(Resource resource) const;

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

private:
    double _constructionDelay = 0;
};
