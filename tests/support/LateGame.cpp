/*
 * Turns a station that has just been started into a crowded one, in a fixed order: the opening is
 * played out, rooms are laid, stock goes in, crew is dealt tasks and worms come last. Stock and
 * new crew go only to constructed rooms, so the rooms have to stand first. Types, tasks and wished
 * places follow from a running index, dealt round a list or set along a spiral, and the scale
 * multiplies the totals.
 */
#include "support/LateGame.h"

#include "population/TaskManager.h"
#include "population/actors/EnemyWorm.h"
#include "population/actors/Minion.h"
#include "station/BuildManager.h"
#include "support/StationBuilder.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int CORRIDORS = 45;
constexpr int EXTRACTORS = 3;
constexpr int SITES = 10;
constexpr double ENDLESS_HEALTH = 1e7;

// Dealt round and round.
constexpr std::array ROOM_TYPES{CellType::weapon,  CellType::reactor, CellType::garden, CellType::kitchen,
                                CellType::barrack, CellType::reactor, CellType::garden};
constexpr std::array TASK_TYPES{
    TaskType::construction, TaskType::weapons, TaskType::supply, TaskType::reactor, TaskType::research,
    TaskType::construction, TaskType::weapons, TaskType::supply, TaskType::reactor, TaskType::idle};

// The remainder wraps the index, so index 9 in the seven room types gives the third, a garden. The
// list must not be empty.
template <class List>
auto deal(const List& list, int index) {
    return list[static_cast<std::size_t>(index) % list.size()];
}

// The seeds of a sunflower: however many are taken, they cover a disc evenly.
Point spiral(int index, double spacing) {
    // The radius grows with the square root, which gives each point an equal share of area. With a
    // spacing of 3, index 0 lies 3 from the origin and index 3 lies 6.
    constexpr double GOLDEN_ANGLE = 2 * std::numbers::pi * (2 - std::numbers::phi);
    return Point::polar(spacing * std::sqrt(index + 1), GOLDEN_ANGLE * index);
}

CellPos spiralCell(int index, double spacing) {
    // The cast cuts toward zero, so two indices may share a cell. That does no harm, as the cell
    // is only a wish for the nearest legal spot.
    const Point point = spiral(index, spacing);
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

void layOutRooms(BuildManager& build, int scale) {
    constexpr double CORRIDOR_SPACING = 3;
    constexpr double ROOM_SPACING = 2;

    const Station& station = build.station();
    StationBuilder finished(build, StationBuilder::Finish::atOnce);
    StationBuilder unfinished(build, StationBuilder::Finish::byCrew);

    finished.reach(*station.rooms.at(1));
    for (int i = 0; i < EXTRACTORS; ++i)
        finished.placeExtractor();
    // The limit is the station's whole room count, so what stood before and the corridors laid
    // above count toward it.
    for (int i = 0; station.roomCount() < CORRIDORS * scale; ++i)
        finished.place(CellType::floor, spiralCell(i, CORRIDOR_SPACING));

    for (int i = 0; station.roomCount() < LateGame::ROOMS * scale; ++i) {
        // At scale 1, rooms placed once the count has reached 90 stay building sites.
        const bool isSite = station.roomCount() >= (LateGame::ROOMS - SITES) * scale;
        (isSite ? unfinished : finished).place(deal(ROOM_TYPES, i), spiralCell(i, ROOM_SPACING));
    }
}

// Half full, so that there is both something to fetch and something to make.
void stockRooms(const Station& station) {
    for (const Room* room : station.rooms)
        if (room->constructed() && room->type() != CellType::barrack)
            for (const Resource resource :
                 {Resource::material, Resource::energy, Resource::food, Resource::rawfood})
                if (room->inventory->hasRoom(resource))
                    room->inventory->add(resource, room->inventory->getMax(resource) / 2);
}

void addCrew(Station& station, int count) {
    // The index steps through rooms, not minions, and passes over unsuitable ones. At least one
    // removable, constructed room must exist, or the loop would not end.
    for (int i = 0; std::ssize(station.minions) < count; ++i)
        if (const Room* room = deal(station.rooms, i); room->isRemovable() && room->constructed())
            station.addMinion(std::make_unique<Minion>(station, *room->entrance));

    int dealt = 0;
    for (Minion* minion : station.minions) {
        minion->setTask(TaskManager::getTaskInstanceStatic(deal(TASK_TYPES, dealt++), *minion, station));

        // Work is already under way.
        if (minion->task->active())
            minion->reset(minion->task->targetCell);
    }
}

} // namespace

Station& LateGame::build(BuildManager& build, int scale) {
    constexpr double WORM_SPACING = 3;

    Station& station = build.station();
    StationBuilder::skipOpening(station);
    layOutRooms(build, scale);
    stockRooms(station);
    addCrew(station, MINIONS * scale);
    for (int i = 0; i < WORMS * scale; ++i)
        station.addEnemy(std::make_unique<EnemyWorm>(spiral(i, WORM_SPACING)));
    return station;
}

void LateGame::prolongBattle(Station& station) {
    // Both values rise together, so health stays within its maximum. Actors who join later keep
    // their own.
    for (Minion* minion : station.minions)
        minion->hp = minion->maxHp = ENDLESS_HEALTH;
    for (Enemy* enemy : station.enemies)
        enemy->hp = enemy->maxHp = ENDLESS_HEALTH;
}
