#pragma once

#include "station/grid/LinkRecord.h"

#include <optional>
#include <string>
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

    // Puts a cell into the grid for each pixel of the colour, column by column, from the pixel numbered
    // startIndex on. Returns the number after the first such pixel when breakOnCell asks to stop there, and
    // otherwise the number of pixels.
    static int addCells(const LevelData& map, Grid& grid, int color, CellType type, bool asEnemy = false,
                        int startIndex = 0, bool breakOnCell = false);

    // A monolith at the first pixel of the colour, with the ring of derelict corridor around it. Nothing
    // without such a pixel.
    static void addMonolith(const LevelData& map, Station& station, Upgrade upgrade, int color);

    // Links the grid's cells to each other, and marks its outer edges as potential doors.
    static void mergeAndMarkDoors(Grid& grid);

    // Links the block's potential doors to the grid's cells. The two must share their coordinates.
    static LinkRecords makeLinks(const Grid& grid, Grid& block, bool removeDoorFlags = true);

    // A corridor links to every corridor beside it, any other room to one, and an extractor also to one
    // field.
    static bool isLinkable(const Cell& one, const Cell* two, int numDoorLinks, int numOtherLinks);

    // The positions of both cells, that of smaller x first: "2,5:3,5". In one column the second comes first.
    static std::string getKey(const Cell& one, const Cell& two);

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
    static void addStructure(const LevelData& map, Station& station, int color, CellType type, bool asEnemy);
    static void connectCore(Station& station);
};
