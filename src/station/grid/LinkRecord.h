#pragma once

#include "station/grid/Cell.h"

#include <vector>

// A link that placing a block makes, from one of its own cells to a cell of the grid around it.
struct LinkRecord {
    const Cell* one;
    const Cell* two;
    Cell::Direction direction;

    // It leads to a corridor that the station holds, so it could be the room's door.
    bool potentialEntrance;
};

// In the order in which they were made. No pair of cells stands in it twice.
using LinkRecords = std::vector<LinkRecord>;
