/*
 * Finds places for rooms by search and builds them through the build manager, which holds the one
 * pending room that these methods turn and move. Placing a room goes through aim, which tries it
 * in four orientations and asks findSpot for the nearest legal offset in each. The methods that
 * lay corridors repeat this with floor rooms, choosing a new target each time from the station as
 * it has become. While growToward runs, its goal is kept in a field, so that findSpot can refuse
 * spots that would close it off.
 */
#include "support/StationBuilder.h"

#include "population/Spawner.h"
#include "station/BuildManager.h"
#include "station/grid/GridManager.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

constexpr int QUARTER_TURNS = 4;

// Enough to cross any map twice.
constexpr int MAX_CORRIDORS = 40;

// Squares keep the order of distances without leaving integers: from 1,2 to 4,6 gives 25.
int squaredDistance(CellPos from, CellPos to) {
    const CellPos way = to - from;
    return way.x * way.x + way.y * way.y;
}

// Accepts null, for an empty position. Floor marked as the enemy's does not count, so nothing is
// attached to it.
bool isOwnCorridor(const Cell* cell) {
    return cell && cell->type == CellType::floor && !cell->enemy;
}

bool touchesCorridor(const Station& station, CellPos position) {
    return std::ranges::any_of(Cell::STEPS,
                               [&](CellPos step) { return isOwnCorridor(station.get(position + step)); });
}

int countFreeSides(const Station& station, const Cell& cell) {
    return static_cast<int>(std::ranges::count_if(
        Cell::DIRECTIONS, [&](Cell::Direction side) { return !station.get(cell.beside(side)); }));
}

// The free positions where a new room could have its door.
std::vector<CellPos> findDoorways(const Station& station) {
    // A position between two corridors is listed twice, which only makes findSpot try it again.
    std::vector<CellPos> doorways;
    for (const auto& cell : station.cellsOrdered())
        for (const Cell::Direction side : Cell::DIRECTIONS)
            if (isOwnCorridor(cell.get()) && !station.get(cell->beside(side)))
                doorways.push_back(cell->beside(side));
    return doorways;
}

// A block's length along the shortest way through free space from the corridors to the goal.
CellPos findWaypoint(const Station& station, CellPos goal) {
    constexpr int STRIDE = 3;
    constexpr std::size_t MAX_SEARCHED = 10'000;

    // The search spreads backward from the goal, so each position maps to the next one toward it.
    // The goal maps to itself, so that a walk which arrives early stays there.
    std::unordered_map<CellPos, CellPos> onward{{goal, goal}};
    for (std::queue<CellPos> open({goal}); !open.empty() && onward.size() < MAX_SEARCHED; open.pop()) {
        CellPos position = open.front();
        if (touchesCorridor(station, position)) {
            // From five steps away this gives the position two steps from the goal, and from two
            // steps away the goal itself.
            for (int i = 0; i < STRIDE; ++i)
                position = onward[position];
            return position;
        }
        // Only the first way to a position is kept, and in a breadth-first search that is a
        // shortest one.
        for (const CellPos step : Cell::STEPS)
            if (!station.get(position + step) && onward.emplace(position + step, position).second)
                open.push(position + step);
    }
    throw std::runtime_error("No way leads there");
}

// Whether the pending room would shut the goal into a nook, without touching it.
bool wallsIn(const Station& station, const Room& room, CellPos goal) {
    constexpr std::size_t OPEN_SPACE = 40;
    const auto covers = [&](CellPos position) {
        return room.getUsingGridSpace(station, position) != nullptr;
    };
    if (std::ranges::any_of(Cell::STEPS, [&](CellPos step) { return covers(goal + step); }))
        return false;

    // Floods the free space around the goal, with the pending room counted as filled. If it runs
    // dry at 12 positions, the goal is walled in; at 40 it counts as open and the flood stops.
    std::vector<CellPos> space{goal};
    for (std::size_t next = 0; next < space.size() && space.size() < OPEN_SPACE; ++next)
        for (const CellPos step : Cell::STEPS)
            if (const CellPos position = space[next] + step;
                !station.get(position) && !covers(position) && std::ranges::count(space, position) == 0)
                space.push_back(position);
    return space.size() < OPEN_SPACE;
}

// Of the cells that pass the test.
template <class Test>
CellPos findNearest(const Station& station, CellPos near, Test test) {
    // Of equally near cells the first in the station's order wins, as only a smaller distance
    // replaces it.
    std::optional<CellPos> nearest;
    for (const auto& cell : station.cellsOrdered())
        if (test(*cell) &&
            (!nearest || squaredDistance(cell->getPosition(), near) < squaredDistance(*nearest, near)))
            nearest = cell->getPosition();
    if (!nearest)
        throw std::runtime_error("There is nothing to build toward");
    return *nearest;
}

} // namespace

Station& StationBuilder::startGame(BuildManager& build, std::string_view map) {
    GridManager::clearResourceCellCache();
    build.reset();
    GridManager::createStation(build.station(), map);
    return build.station();
}

void StationBuilder::skipOpening(Station& station) {
    // Returns at once if nothing is queued. Otherwise it relies on the updates to empty the queue.
    while (!station.spawner->queue().empty())
        station.update(Settings::DEFAULT_GAME_SPEED);
}

void StationBuilder::complete(Room& room) {
    room.completeConstruction();
    for (const auto& cell : room.cellsOrdered())
        cell->spawnProgress = 1;
    room.allCellsSpawned = true;
}

Room& StationBuilder::place(CellType type, std::optional<CellPos> near) {
    Room* room = tryPlace(type, near);
    if (!room)
        throw std::runtime_error("There is no spot for the " + std::string(Settings::getRoomName(type)));
    return *room;
}

Room* StationBuilder::tryPlace(CellType type, std::optional<CellPos> near) {
    if (!aim(type, near)) {
        // A failed try must not leave its pending room showing.
        _build.hideRoom();
        return nullptr;
    }

    _build.buildRoom();
    station().refreshWeaponRangeCells();
    // The room just built is taken to be the last in the list.
    Room* room = station().rooms.back();
    if (_finish == Finish::atOnce)
        complete(*room);
    return room;
}

bool StationBuilder::aim(CellType type, std::optional<CellPos> near) {
    _build.showRoom(type);
    if (!_build.room())
        return false;

    std::optional<Spot> best;
    int bestTurns = 0;
    for (int turns = 0; turns < QUARTER_TURNS; ++turns) {
        const std::optional<Spot> spot = findSpot(near.value_or(station().core->doorstep->getPosition()));
        // Equal distances keep the earlier orientation: with 9, 4, 4 and 16, one turn is chosen.
        if (spot && (!best || spot->distance < best->distance)) {
            best = spot;
            bestTurns = turns;
        }
        _build.room()->rotate();
    }
    if (!best)
        return false;

    // Four quarter turns have brought the room back to how it was dealt, so the chosen turns are
    // counted from there. The move comes last because findSpot leaves the offset of whichever spot
    // it tried last.
    for (int turns = 0; turns < bestTurns; ++turns)
        _build.rotateRoom();
    _build.moveRoom(best->offset);
    return true;
}

void StationBuilder::growToward(CellPos goal) {
    _goal = goal;
    // Tested before laying, so a goal that a corridor already touches costs none.
    for (int laid = 0; !touchesCorridor(station(), goal); ++laid) {
        if (laid == MAX_CORRIDORS)
            throw std::runtime_error("No corridor gets there");
        place(CellType::floor, findWaypoint(station(), goal));
    }
    // Rooms placed after this may close the position off again.
    _goal.reset();
}

Room& StationBuilder::placeExtractor() {
    for (int laid = 0; laid < MAX_CORRIDORS; ++laid) {
        // The extractor is tried before each corridor, so one that fits already needs none.
        // Otherwise the next corridor heads for the nearest field cell with at least three free
        // sides.
        if (Room* extractor = tryPlace(CellType::harvester))
            return *extractor;
        place(CellType::floor,
              findNearest(station(), station().core->doorstep->getPosition(), [this](const Cell& cell) {
                  return cell.type == CellType::resourceMaterial && countFreeSides(station(), cell) > 2;
              }));
    }
    throw std::runtime_error("No extractor fits beside a field");
}

void StationBuilder::reach(const Room& monolith) {
    // Wreckage surrounds it, except where a stub of corridor sticks out.
    growToward(findNearest(station(), monolith.entrance->getPosition(), [this](const Cell& cell) {
        // The goal is an occupied cell, and findWaypoint can leave it only through a free side.
        return cell.type == CellType::floor && cell.enemy && countFreeSides(station(), cell) > 0;
    }));
}

Station& StationBuilder::station() const {
    return _build.station();
}

// For the pending room as it is turned.
std::optional<StationBuilder::Spot> StationBuilder::findSpot(CellPos near) const {
    Room& room = *_build.room();
    std::vector<Spot> spots;
    for (const CellPos doorway : findDoorways(station())) {
        for (const auto& door : room.cellsOrdered()) {
            // The offset puts this cell on the doorway: doorway 5,-3 and cell 1,0 give 4,-3. Each
            // cell of the room gets a turn as the door, and the spot's distance is that of its
            // closest cell.
            Spot& spot =
                spots.emplace_back(Spot{doorway - door->getPosition(), std::numeric_limits<int>::max()});
            for (const auto& cell : room.cellsOrdered())
                spot.distance =
                    std::min(spot.distance, squaredDistance(cell->getPosition() + spot.offset, near));
        }
    }
    // Sorted by distance, the first spot that passes below is the nearest, and ties keep the order
    // in which they were found.
    std::ranges::stable_sort(spots, {}, &Spot::distance);

    for (const Spot& spot : spots) {
        room.offset = spot.offset;
        // The preview has to follow each change of offset, before canBuild is asked about it.
        _build.preview();
        if (_build.canBuild() && !(_goal && wallsIn(station(), room, *_goal)))
            return spot;
    }
    return std::nullopt;
}
