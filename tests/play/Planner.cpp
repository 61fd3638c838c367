/*
 * Works out where the next shape should go, by generating legal placements and picking the one
 * with the lowest cost. Candidates come from the free positions beside corridors, a breadth-first
 * search measures how far free positions are from a goal, and lanes traced along those distances
 * mark the ground to keep clear for later corridors. Nothing is remembered between calls, so an
 * answer reflects the station and the queue as they are at that moment.
 */
#include "play/Planner.h"

#include "station/BuildManager.h"

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <utility>

namespace {

constexpr int QUARTER_TURNS = 4;
constexpr int FARTHEST = 30;

// A corridor that stops short of its goal leaves this much space for the next one.
constexpr int ELBOW_ROOM = 2;

// In steps from the core: what it is worth to keep out of a lane, and away from its edge.
constexpr int COST_IN_LANE = 40;
constexpr int COST_BESIDE_LANE = 4;

int stepsBetween(CellPos one, CellPos other) {
    return std::abs(one.x - other.x) + std::abs(one.y - other.y);
}

Footprint movedBy(Footprint cells, CellPos step) {
    for (CellPos& cell : cells)
        cell = cell + step;
    return cells;
}

// A position that the search did not reach counts as 31, one step beyond the farthest it measures,
// so it loses to any that was reached.
int distanceAt(const std::unordered_map<CellPos, int>& distances, CellPos position) {
    const auto known = distances.find(position);
    return known == distances.end() ? FARTHEST + 1 : known->second;
}

template <class Cost>
std::optional<Footprint> cheapest(const std::vector<Footprint>& spots, Cost cost) {
    if (spots.empty())
        return std::nullopt;
    return *std::ranges::min_element(spots, {}, cost);
}

} // namespace

Footprint footprintOf(const Grid& room) {
    Footprint cells;
    for (const auto& cell : room.cellsOrdered())
        cells.push_back(cell->getPosition() + room.offset);
    // Sorted by row and then by column, so that front() names the same corner of equal shapes and
    // two footprints can be compared with ==.
    std::ranges::sort(cells, {}, [](CellPos cell) { return std::pair(cell.y, cell.x); });
    return cells;
}

bool haveSameShape(const Footprint& one, const Footprint& other) {
    // Shifts one so that the first cells coincide. Cells (0,0) and (1,0) moved by (3,2) match
    // (3,2) and (4,2), but not the upright (3,2) and (3,3). Neither footprint may be empty.
    return movedBy(one, other.front() - one.front()) == other;
}

std::optional<Footprint> Planner::findSpot(CellType type, Turning turning) const {
    std::vector<Footprint> spots = findLegalSpots(type, turning);
    const Distances toMonolith = measureFrom(findFreeBeside(CellType::floor, true));
    if (type == CellType::floor) {
        return cheapest(spots, [&](const Footprint& spot) {
            int left = FARTHEST;
            for (const CellPos cell : spot)
                left = std::min(left, distanceAt(toMonolith, cell));
            // A spot that covers a goal position scores 0 and wins. One that ends a single step
            // short would cramp the next corridor, so 1 becomes 30, while 2 and more stand as they
            // are.
            return left > 0 && left < ELBOW_ROOM ? FARTHEST : left;
        });
    }

    std::vector<CellPos> lanes = findLane(toMonolith);
    const auto isExtractor = [](const Room* room) { return room->type() == CellType::harvester; };

    // Once there is material to come, another corridor is cheaper than a room that is in the way.
    if (std::ranges::any_of(station().rooms, isExtractor))
        std::erase_if(spots, [&](const Footprint& spot) {
            // This can empty the list, and the missing result is what makes the player lay another
            // corridor.
            return std::ranges::find_first_of(spot, lanes) != spot.end();
        });
    else if (type != CellType::harvester)
        std::ranges::copy(findLane(measureFrom(findFreeBeside(CellType::resourceMaterial))),
                          std::back_inserter(lanes));

    return cheapest(spots, [&](const Footprint& spot) {
        int cost = 0;
        for (const CellPos cell : spot) {
            // A cell in the middle of a straight lane pays 40 for itself and 4 for each of its two
            // lane neighbours, 48 in all, on top of its steps to the doorstep.
            cost += stepsBetween(cell, station().core->doorstep->getPosition());
            for (const CellPos kept : lanes)
                if (const int steps = stepsBetween(cell, kept); steps <= 1)
                    cost += steps == 0 ? COST_IN_LANE : COST_BESIDE_LANE;
        }
        return cost;
    });
}

bool Planner::reachesMonolith() const {
    return std::ranges::any_of(station().cellsOrdered(), [this](const auto& cell) {
        if (cell->type == CellType::monolith)
            return !cell->enemy;
        return cell->type == CellType::floor && cell->enemy && touches(cell->getPosition(), CellType::floor);
    });
}

const Station& Planner::station() const {
    return _build.station();
}

bool Planner::touches(CellPos position, CellType type, bool derelict) const {
    return std::ranges::any_of(Cell::STEPS, [&](CellPos step) {
        const Cell* cell = station().get(position + step);
        return cell && cell->type == type && cell->enemy == derelict;
    });
}

// For a spot that has a door to a corridor.
bool Planner::isLegal(CellType type, const Footprint& spot) const {
    const auto isTaken = [&](CellPos cell) {
        return station().get(cell) || (type == CellType::weapon && station().weaponRangeCells.contains(cell));
    };
    const auto isByField = [this](CellPos cell) { return touches(cell, CellType::resourceMaterial); };
    return std::ranges::none_of(spot, isTaken) &&
           (type != CellType::harvester || std::ranges::any_of(spot, isByField));
}

std::vector<CellPos> Planner::findFreeBeside(CellType type, bool derelict) const {
    std::vector<CellPos> positions;
    for (const auto& cell : station().cellsOrdered())
        for (const Cell::Direction side : Cell::DIRECTIONS)
            if (cell->type == type && cell->enemy == derelict && !station().get(cell->beside(side)))
                positions.push_back(cell->beside(side));
    return positions;
}

std::vector<Footprint> Planner::findLegalSpots(CellType type, Turning turning) const {
    const std::unique_ptr<Room> block = RoomQueue::getRoomShape(_build.queue().shapes().front());
    const std::vector<CellPos> doorways = findFreeBeside(CellType::floor);

    std::vector<Footprint> spots;
    for (int turns = 0; turns < (turning == Turning::allowed ? QUARTER_TURNS : 1); ++turns) {
        const Footprint shape = footprintOf(*block);
        // Laying each cell of the shape on each doorway guarantees a door to a corridor. With 10
        // doorways and a shape of 4 cells, four turns give 160 candidates before the check.
        for (const CellPos doorway : doorways)
            for (const CellPos door : shape)
                if (Footprint spot = movedBy(shape, doorway - door); isLegal(type, spot))
                    spots.push_back(std::move(spot));
        block->rotate();
    }
    return spots;
}

Planner::Distances Planner::measureFrom(const std::vector<CellPos>& goals) const {
    Distances distances;
    std::queue<CellPos> open;
    for (const CellPos goal : goals)
        if (distances.emplace(goal, 0).second)
            open.push(goal);

    // The goals start together at 0 and the queue yields positions in order of distance, so the
    // first value stored for a position is its shortest, and emplace() refuses later ones. Nothing
    // is expanded beyond 30.
    for (; !open.empty() && distances[open.front()] < FARTHEST; open.pop())
        for (const CellPos step : Cell::STEPS)
            if (const CellPos next = open.front() + step;
                !station().get(next) && distances.emplace(next, distances[open.front()] + 1).second)
                open.push(next);
    return distances;
}

// The shortest way from the corridors to a goal.
std::vector<CellPos> Planner::findLane(const Distances& distances) const {
    const auto left = [&](CellPos position) { return distanceAt(distances, position); };
    std::vector<CellPos> lane{std::ranges::min(findFreeBeside(CellType::floor), {}, left)};
    // Each pass steps to the neighbour nearest to the goal. From a distance of 3 it adds three
    // positions, so the lane has four, both ends included.
    for (int steps = left(lane.back()); steps > 0; --steps) {
        const CellPos here = lane.back();
        lane.push_back(here +
                       std::ranges::min(Cell::STEPS, {}, [&](CellPos step) { return left(here + step); }));
    }
    return lane;
}
