/*
 * Builds a station from a map picture and decides which cells link. createStation turns pixels
 * into cells colour by colour: the core, then fields, corridors and wreckage, and last the
 * monoliths, which gather their rings from cells already in the station. mergeAndMarkDoors links
 * the cells within a grid and leaves its free edges as potential doors, which makeLinks joins to
 * another grid as isLinkable allows. Links also carry ownership, as takeOwnership follows them
 * from a claimed cell through derelict ones. Only the cache of fields is kept between calls.
 */
#include "station/grid/GridManager.h"

#include "platform/Strings.h"
#include "station/Station.h"
#include "station/grid/LevelData.h"
#include "station/grid/ResourceCell.h"
#include "station/rooms/MonolithRoom.h"
#include "util/Resources.h"

#include <cstdlib>
#include <queue>
#include <utility>

namespace {

constexpr int WEAPON_SPACING = 2;

// By the number that a monolith has on the map.
constexpr std::array MONOLITH_UPGRADES{
    Upgrade::minionSpeed,   Upgrade::betterHarvesters, Upgrade::weaponRange,       Upgrade::delaySpawn,
    Upgrade::instabuilders, Upgrade::minionBoost,      Upgrade::infiniteMaterials, Upgrade::instantCrew};

// Decides which links makeLinks counts as doors. A link to a derelict corridor counts among the
// others and is not recorded as a potential entrance.
bool isDoorstep(const Cell& cell) {
    return (cell.type == CellType::floor || cell.type == CellType::core) && !cell.enemy;
}

// Ring cells are linked to the monolith in their middle as well as to each other, so that
// takeOwnership can reach it through the ring.
void linkIntoRing(const Station& station, Cell& cell) {
    for (const Cell::Direction direction : Cell::DIRECTIONS) {
        Cell* neighbour = station.get(cell.beside(direction));
        if (neighbour && (neighbour->type == CellType::floor || neighbour->type == CellType::monolith))
            cell.link(direction, *neighbour);
    }
}

} // namespace

void GridManager::createStation(Station& station, std::string_view name) {
    const LevelData map(name);

    auto core = std::make_unique<Core>();
    addCells(map, *core, Resources::MAP_CORE, CellType::core);
    mergeAndMarkDoors(*core);
    // The station is still empty, so no link comes of this. It clears the core's potential doors,
    // and connectCore makes the links to the corridors later.
    makeLinks(station, *core);
    station.setCore(std::move(core));

    addCells(map, station, Resources::MAP_FIELD, CellType::resourceMaterial);
    addStructure(map, station, Resources::MAP_CORRIDOR, CellType::floor, true);
    addStructure(map, station, Resources::MAP_WRECKAGE, CellType::enemy, false);
    connectCore(station);

    int color = Resources::MAP_MONOLITH;
    // Each upgrade uses up a colour even if the map lacks its monolith, so the later ones keep
    // their numbers.
    for (const Upgrade upgrade : MONOLITH_UPGRADES)
        addMonolith(map, station, upgrade, color++);

    // The map is there from the start, but the core pops in when it has completed itself.
    for (const auto& cell : station.cellsOrdered())
        cell->spawnProgress = 1;
    // Has to come second: the cells that connectCore adds to the core are in the station's list
    // too, and would be set back to 1.
    for (const auto& cell : station.core->cellsOrdered())
        cell->spawnProgress = 0;

    station.postCreate();
}

void GridManager::mergeAndMarkDoors(Grid& grid) {
    for (const auto& cell : grid.cellsOrdered()) {
        for (const Cell::Direction direction : Cell::DIRECTIONS) {
            // Only this cell's side is set, as the neighbour sets its own when its turn comes.
            // Links made earlier are kept, and no door is marked there.
            if (grid.get(cell->beside(direction)))
                cell->links[direction] = true;
            cell->potentialDoors[direction] = !cell->links[direction];
        }
    }
}

LinkRecords GridManager::makeLinks(const Grid& grid, Grid& block, bool removeDoorFlags) {
    LinkRecords links;
    int numDoorLinks = 0;
    int numOtherLinks = 0;
    for (const auto& one : block.cellsOrdered()) {
        for (const Cell::Direction direction : Cell::DIRECTIONS) {
            Cell* two = grid.get(one->beside(direction));
            // Both counts run over the whole block, so a room gets the first link that fits, by
            // the order of its cells and then N, E, S, W. If two of its cells lie beside owned
            // corridors, the first takes the door, numDoorLinks becomes 1 and the second is
            // refused.
            if (!one->potentialDoors[direction] || !isLinkable(*one, two, numDoorLinks, numOtherLinks))
                continue;

            one->link(direction, *two);
            const bool isDoor = isDoorstep(*two);
            ++(isDoor ? numDoorLinks : numOtherLinks);
            links.put(getKey(*one, *two), {one.get(), two, direction, isDoor});
        }
        if (removeDoorFlags)
            one->potentialDoors = {};
    }
    return links;
}

// The counts are those of the links that the block has so far. A corridor ignores them, so it can
// join several others at once.
bool GridManager::isLinkable(const Cell& one, const Cell* two, int numDoorLinks, int numOtherLinks) {
    if (!two)
        return false;

    switch (two->type) {
    case CellType::floor: return one.type == CellType::floor || numDoorLinks == 0;
    case CellType::core: return one.type == CellType::core;
    case CellType::resourceMaterial: return one.type == CellType::harvester && numOtherLinks == 0;
    default: return false;
    }
}

// In one column the key depends on the order of the arguments: (2,5) and (2,6) give "2,6:2,5", and
// swapped they give "2,5:2,6". A lookup must pass the cells as makeLinks does, the block's own
// first.
std::string GridManager::getKey(const Cell& one, const Cell& two) {
    const bool oneFirst = one.x < two.x;
    return concat((oneFirst ? one : two).toString(), ":", (oneFirst ? two : one).toString());
}

// Spreads breadth first. The enemy flag doubles as the mark for cells not yet visited: it is
// cleared when a cell is queued, so no cell is queued twice and loops in the corridors come to an
// end. Cells that are already owned are not walked through.
void GridManager::takeOwnership(Station& station, Cell& cell) {
    std::queue<Cell*> claimed({&cell});
    cell.enemy = false;
    for (; !claimed.empty(); claimed.pop()) {
        const Cell& current = *claimed.front();
        // Runs for each claimed cell, so a room with several of them is told more than once.
        if (Room* room = station.getRoom(current.getPosition()))
            room->takeOwnership();

        for (const Cell::Direction direction : Cell::DIRECTIONS) {
            Cell* neighbour = station.get(current.beside(direction));
            if (current.links[direction] && neighbour && std::exchange(neighbour->enemy, false))
                claimed.push(neighbour);
        }
    }
}

std::unordered_set<CellPos> GridManager::findWeaponCells(const Station& station, const Room* specificRoom) {
    std::unordered_set<CellPos> positions;
    for (const Room* room : station.rooms) {
        if (room->type() != CellType::weapon || (specificRoom && room != specificRoom))
            continue;
        // Takes the 5 by 5 square around each cell without its four corners, which makes 21
        // positions, the cell's own included. Those of neighbouring cells overlap, and the set
        // keeps each once.
        for (const auto& cell : room->cellsOrdered())
            for (int dx = -WEAPON_SPACING; dx <= WEAPON_SPACING; ++dx)
                for (int dy = -WEAPON_SPACING; dy <= WEAPON_SPACING; ++dy)
                    if (std::abs(dx) < WEAPON_SPACING || std::abs(dy) < WEAPON_SPACING)
                        positions.insert(cell->getPosition() + CellPos{dx, dy});
    }
    return positions;
}

void GridManager::buildResourceCellCache(const Grid& grid) {
    // emplace drops any earlier list, so building the cache again does not double the fields.
    std::vector<const ResourceCell*>& fields = resourceCellCache.emplace();
    for (const auto& cell : grid.cellsOrdered())
        if (const auto* field = dynamic_cast<const ResourceCell*>(cell.get()))
            fields.push_back(field);
}

int GridManager::addCells(const LevelData& map, Grid& grid, int color, CellType type, bool asEnemy,
                          int startIndex, bool breakOnCell) {
    // Counts down each column in turn, so with a height of 10 the pixel at (3,4) has number 34. A
    // search that stops there returns 35, from which the next one can start.
    int pixel = 0;
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y, ++pixel) {
            if (pixel < startIndex || map.getValue(x, y) != color)
                continue;
            // The class has to follow the type, or Cell::finishLoading would reject the station
            // when it is loaded from a save.
            std::shared_ptr<Cell> cell = type == CellType::resourceMaterial ? std::make_shared<ResourceCell>()
                                                                            : std::make_shared<Cell>(type);
            cell->constructed = true;
            cell->enemy = asEnemy;
            grid.set(map.cellPosition(x, y), std::move(cell));
            if (breakOnCell)
                return pixel + 1;
        }
    }
    return pixel;
}

void GridManager::addStructure(const LevelData& map, Station& station, int color, CellType type,
                               bool asEnemy) {
    // Built in a grid of its own, so that mergeAndMarkDoors links these cells only to each other
    // and not to whatever else the station holds beside them.
    Grid structure;
    addCells(map, structure, color, type, asEnemy);
    mergeAndMarkDoors(structure);
    station.merge(structure);
}

void GridManager::addMonolith(const LevelData& map, Station& station, Upgrade upgrade, int color) {
    auto unplaced = std::make_unique<MonolithRoom>(upgrade);
    addCells(map, *unplaced, color, CellType::monolith, true, 0, true);
    Cell* center = unplaced->cellAt(0);
    if (!center)
        return;

    // center points to a cell of the room, not into unplaced, so it stays valid when the pointer
    // is moved.
    Room& room = station.add(std::move(unplaced), center->getPosition(), center->beside(Cell::E), {});
    center->walkable = false;

    // The order matters: the steps end at {-1,-1}, and the last cell added is the one closed to
    // walking below. Places where the station has no cell are left out.
    for (const CellPos step : eightDirections) {
        if (Cell* cell = station.get(center->getPosition() + step)) {
            linkIntoRing(station, *cell);
            room.set(cell->getPosition(), cell->shared_from_this());
        }
    }

    // The last cell of the ring lies behind the monolith, which would hide whoever stood there.
    room.cellsOrdered().back()->walkable = false;
}

void GridManager::connectCore(Station& station) {
    Core& core = *station.core;
    // Works on a copy, because core.set inserts into the list during the loop. It also keeps the
    // cells just added from drawing in their own neighbours.
    for (const auto& cell : std::vector(core.cellsOrdered())) {
        for (const Cell::Direction direction : Cell::DIRECTIONS) {
            Cell* neighbour = station.get(cell->beside(direction));
            if (!neighbour)
                continue;

            cell->link(direction, *neighbour);
            // Claims only the cells right beside the core. Derelict cells farther along stay so.
            neighbour->enemy = false;
            // False for the core's own cells, and for a neighbour that another core cell has
            // already brought in.
            if (!core.get(neighbour->getPosition())) {
                core.set(neighbour->getPosition(), neighbour->shared_from_this(), true);
                core.setDoorstep(*neighbour);
            }
        }
    }
}
