#pragma once

#include "station/grid/Cell.h"

#include <string>
#include <string_view>
#include <vector>

// A link that placing a block makes, from one of its own cells to a cell of the grid around it.
struct LinkRecord {
    const Cell* one;
    const Cell* two;
    Cell::Direction direction;

    // It leads to a corridor that the station holds, so it could be the room's door.
    bool potentialEntrance;
};

// Link records under the keys of their pairs of cells (GridManager::getKey), in the order in which they were
// put there. An empty set stands for no links at all.
class LinkRecords {
public:
    // A record under a key that is there already takes the old one's place.
    void put(std::string key, const LinkRecord& link);

    // Nothing happens for a key that is not there.
    void remove(std::string_view key);

    bool empty() const { return _records.empty(); }
    std::size_t size() const { return _records.size(); }
    auto begin() const { return _records.begin(); }
    auto end() const { return _records.end(); }

private:
    std::vector<std::string> _keys;
    std::vector<LinkRecord> _records;
};
