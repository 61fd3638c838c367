#pragma once

#include "station/grid/LinkRecord.h"

#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

class Grid;
class LevelData;
class ResourceCell;
class Room;

// The geometry of the station: laying out a map, and the rules of what links to what.
class GridManager {
public:
    // Clockwise from north.
    static constexpr std::array<CellPos, 4> directions = Cell::STEPS;
    static constexpr std::array<CellPos, 8> eightDirections{
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

    // Fills an empty station from the map of that name.
    static void createStation(Station& station, std::string_view name);

    // Links the grid's cells to each other, and marks its outer edges as potential doors.
    static void mergeAndMarkDoors(Grid& grid);

    // Links the block's potential doors to the grid's cells. The two must share their coordinates.
    static LinkRecords makeLinks(const Grid& grid, Grid& block, bool removeDoorFlags = true);

    // A corridor links to every corridor beside it, any other room to one, and an extractor also to one
    // field.
    static bool isLinkable(const Cell& one, const Cell* two, int numDoorLinks, int numOtherLinks);

    // Claims the cell, and every derelict cell that links lead to from there.
    static void takeOwnership(Station& station, Cell& cell);

    // The positions so near a weapons room that no other may stand there.
    static std::unordered_set<CellPos> findWeaponCells(const Station& station,
                                                       const Room* specificRoom = nullptr);

    // The station's material fields, drained ones included. The cache must be cleared when the station goes.
    static void buildResourceCellCache(const Grid& grid);
    static void clearResourceCellCache() { resourceCellCache.reset(); }
    static inline std::optional<std::vector<const ResourceCell*>> resourceCellCache;

private:
    static void addCells(const LevelData& map, Grid& grid, int color, CellType type, bool asEnemy = false);
    static void addStructure(const LevelData& map, Station& station, int color, CellType type, bool asEnemy);
    static void addMonolith(const LevelData& map, Station& station, Upgrade upgrade, int color);
    static void connectCore(Station& station);
};
