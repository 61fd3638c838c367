/*
 * Runs the station's life: update advances rooms, minions, enemies and then the spawner, so the
 * later ones see what the earlier ones did. The lists of rooms, minions and enemies hold bare
 * pointers, while keep takes over the objects, so one that has left its list can still be used in
 * the same call. Adding, finishing or demolishing a room makes paths and logic stale through
 * invalidate. A saved station passes through deserialize and then finishLoading, which rebuilds
 * what was not saved and rejects records that contradict each other.
 */
#include "station/Station.h"

#include "display/Lib.h"
#include "display/geometry/Math.h"
#include "effects/ParticleManager.h"
#include "effects/Shaker.h"
#include "effects/SoundManager.h"
#include "population/Spawner.h"
#include "population/actors/Enemy.h"
#include "population/actors/Minion.h"
#include "station/grid/GridManager.h"
#include "station/grid/ResourceCell.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "station/rooms/MonolithRoom.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <utility>

namespace {

// A new station has no crew yet, and gets this many seconds to come by one.
constexpr double GRACE_PERIOD = 5;

// Keeps a loaded station alive until its first update has counted the crew.
constexpr int UNCOUNTED_CREW = 5;

constexpr double DEATH_SHAKE_FRAMES = 5;
constexpr double EXPLOSION_LIFESPAN = 0.6;

void explode(const Actor& actor, ParticleType type) {
    Shaker::shakeDuration(DEATH_SHAKE_FRAMES);
    ParticleManager::add(
        {.type = type, .x = actor.x, .y = actor.y, .z = actor.z, .lifespan = EXPLOSION_LIFESPAN});
}

template <class Object>
bool hasDuplicates(const std::vector<Object*>& list) {
    return std::unordered_set<Object*>(list.begin(), list.end()).size() != list.size();
}

} // namespace

Station::Station() : spawner(std::make_unique<Spawner>(*this)) {}

Station::~Station() = default;

void Station::update(double delta) {
    updateRooms(delta);
    updateMinions(delta);
    updateEnemies(delta);
    spawner->update(delta);
}

void Station::setCore(std::unique_ptr<Core> newCore) {
    // Taken first, because the call below moves newCore away while its other arguments still need
    // the core.
    core = newCore.get();
    add(std::move(newCore), core->getRandomCell().getPosition(), std::nullopt, {});
}

void Station::postCreate() {
    // To be called once the starting rooms are in; later ones do not count towards the base.
    baseRoomCount = static_cast<int>(rooms.size());
    core->postCreate();
}

Room& Station::add(std::unique_ptr<Room> room, CellPos entrance, std::optional<CellPos> doorstep,
                   const LinkRecords& links) {
    Room& added = *rooms.emplace_back(room.get());
    keep(std::move(room));

    // The links may point at copies, such as the preview's, so both ends are looked up by position
    // once the room's cells are in the grid. There must be a cell at either end.
    merge(added);
    for (const LinkRecord& link : links)
        get(link.one->getPosition())->link(link.direction, *get(link.two->getPosition()));

    added.init(*this, *get(entrance), doorstep ? get(*doorstep) : nullptr);
    invalidate(true);
    return added;
}

// Demolishing a room can take away the doorstep of an unfinished one. If unfinished B hangs on A
// and unfinished C on B, removing A takes B and then C; finished rooms stay. It ends because each
// round shortens the list.
void Station::remove(Room& room) {
    for (Room* next = &room; next; next = findStrandedSite())
        demolish(*next);
}

void Station::removeField(ResourceCell& field) {
    // Another extractor may have cleared it away already, and the player may have built there since.
    if (get(field.getPosition()) != &field)
        return;
    keep(field.shared_from_this());
    set(field.getPosition(), nullptr);
}

Minion& Station::addMinion(std::unique_ptr<Minion> minion) {
    Minion& added = *minions.emplace_back(minion.get());
    keep(std::move(minion));

    // Counted at once, so that alive() need not wait for the next updateMinions.
    ++numMinions;
    ParticleManager::risingRain(ParticleType::minionSpawn, added.x, added.y);
    added.playSpawnSound();
    return added;
}

Enemy& Station::addEnemy(std::unique_ptr<Enemy> enemy) {
    Enemy& added = *enemies.emplace_back(enemy.get());
    keep(std::move(enemy));
    return added;
}

Room* Station::getRoom(CellPos position) const {
    const auto found =
        std::ranges::find_if(rooms, [position](const Room* room) { return room->get(position) != nullptr; });
    return found == rooms.end() ? nullptr : *found;
}

void Station::handleConstructionComplete(const Room& room) {
    for (const auto& cell : room.cellsOrdered()) {
        for (const Cell::Direction direction : Cell::DIRECTIONS) {
            Cell* neighbour = get(cell->beside(direction));
            // Enemy cells change hands where a link joins them to the new room; lying beside it is
            // not enough.
            if (cell->links[direction] && neighbour && neighbour->enemy)
                GridManager::takeOwnership(*this, *neighbour);
        }
    }
    if (room.type() == CellType::barrack)
        hasBuiltBarracks = true;
    invalidate(true);
}

// Loading passes no monolith: the Settings are then set again, but the extra minions are not
// spawned a second time.
void Station::unlockUpgrade(Upgrade upgrade, const MonolithRoom* monolith) {
    switch (upgrade) {
    case Upgrade::weaponRange: Settings::WEAPON_RANGE = Settings::WEAPON_RANGE_UPGRADE; break;
    case Upgrade::minionSpeed: Settings::MINION_MOVE_SPEED = Settings::MINION_MOVE_SPEED_UPGRADE; break;
    case Upgrade::delaySpawn: Settings::ENEMY_SPAWN_DELAY = Settings::ENEMY_SPAWN_DELAY_UPGRADE; break;
    case Upgrade::minionBoost: Settings::MINION_BOOST_ENABLE = true; break;
    case Upgrade::betterHarvesters:
        Settings::HARVESTER_CONSUME_MULTIPLIER = Settings::HARVESTER_CONSUME_MULTIPLIER_UPGRADE;
        break;
    case Upgrade::infiniteMaterials:
        Settings::HARVESTER_CONSUME_MULTIPLIER = 0;
        Settings::HARVESTER_SPEED = Settings::HARVESTER_SPEED_UPGRADE;
        break;
    case Upgrade::instabuilders:
        addMinionsForUpgrade(monolith, Settings::INSTABUILDER_COUNT, &Spawner::spawnInstabuilder);
        break;
    case Upgrade::instantCrew:
        addMinionsForUpgrade(monolith, Settings::INSTANT_CREW_COUNT, &Spawner::spawnMinion);
        break;
    }
    _upgrades[indexOf(upgrade)] = true;
}

bool Station::hasAnyUpgrade() const {
    return std::ranges::count(_upgrades, true) > 0;
}

// The picture goes stale either way; true adds the logic and the paths, for changes that affect
// where one can walk.
void Station::invalidate(bool invalidatePaths) {
    _validVisual = false;
    if (invalidatePaths) {
        _validLogical = false;
        pathfinder.invalidate();
    }
}

void Station::validate(bool validatedPaths) {
    (validatedPaths ? _validLogical : _validVisual) = true;
}

void Station::refreshWeaponRangeCells() {
    weaponRangeCells = GridManager::findWeaponCells(*this);
}

bool Station::alive() const {
    // A station without a core counts as alive, and so does one whose core is 4.9 seconds old and
    // has no crew; from 5 on, a minion must be left.
    return !core || core->age < GRACE_PERIOD || numMinions > 0;
}

void Station::_serialize(RecordWriter& record) const {
    Grid::_serialize(record);
    record.write("spawner", spawner);
    record.write("core", core);
    record.writeList("minions", minions);
    record.writeList("enemies", enemies);
    record.writeList("rooms", rooms);
    record.write("hasBuiltBarracks", hasBuiltBarracks);
    record.writeList("upgrades", _upgrades);
    record.write("materialsExtracted", materialsExtracted);
    record.write("baseRoomCount", baseRoomCount);
}

// Fields are fetched by name, not in the order written, so a name must match its twin in
// _serialize.
void Station::deserialize(const RecordReader& record) {
    Grid::deserialize(record);
    rooms = record.fetchList<Room>("rooms");
    minions = record.fetchList<Minion>("minions");
    enemies = record.fetchList<Enemy>("enemies");
    core = record.fetch<Core>("core");
    baseRoomCount = record.integer("baseRoomCount");
    materialsExtracted = record.integer("materialsExtracted");
    hasBuiltBarracks = record.flag("hasBuiltBarracks");
    record.deserializeBoolArray("upgrades", _upgrades);
    spawner = record.take<Spawner>("spawner");
}

void Station::finishLoading(const Station& root) {
    LoadError::unless(this == &root, "there are two stations");
    LoadError::unless(!hasDuplicates(minions) && !hasDuplicates(enemies), "an actor is listed twice");
    Grid::finishLoading(root);
    // Must precede the check, which demands that the grid hold the rooms' cells.
    restoreLostCells();
    checkLoadedRooms();

    for (const Upgrade upgrade : allValues<Upgrade>())
        if (hasUpgrade(upgrade))
            unlockUpgrade(upgrade);
    // Follows the upgrades, since weaponRange sets Settings::WEAPON_RANGE.
    refreshWeaponRangeCells();
    numMinions = UNCOUNTED_CREW;
}

void Station::updateRooms(double delta) {
    for (Room* room : rooms)
        room->update(delta);
}

void Station::updateMinions(double delta) {
    numMinions = 0;
    // Backwards, so that erasing skips nobody: with A, B, C and B dead, erase returns C's place
    // and the next step goes on to A.
    for (auto next = minions.end(); next != minions.begin();) {
        Minion& minion = **--next;
        minion.update(delta);
        if (!minion.isAlive()) {
            next = minions.erase(next);
            minion.playDeathSound();
            explode(minion, ParticleType::minionExplosion);
        } else if (minion.controllable()) {
            ++numMinions;
        }
    }
}

void Station::updateEnemies(double delta) {
    for (auto next = enemies.end(); next != enemies.begin();) {
        Enemy& enemy = **--next;
        enemy.update(delta);
        // Comes before the test for death, so an enemy that died in this update still scans once.
        enemy.scan(*this);
        if (!enemy.isAlive()) {
            next = enemies.erase(next);
            SoundManager::playPositional(Sfx::flyer_die, enemy);
            explode(enemy, ParticleType::enemyExplosion);
        }
    }
}

void Station::demolish(Room& room) {
    std::erase(rooms, &room);
    // The links go before the cells do. Were both done cell by cell, a link between two cells of
    // this room would lead to an empty place and be traced as a mistake.
    for (const auto& cell : room.cellsOrdered())
        unlink(*cell);
    for (const auto& cell : room.cellsOrdered())
        set(cell->getPosition(), nullptr);
    invalidate(true);

    // By now the grid is without the room and the paths are stale, so a minion that is reset does
    // not plan by the old layout.
    evacuate(room);
    refund(room);
}

void Station::unlink(Cell& cell) const {
    for (const Cell::Direction direction : Cell::DIRECTIONS) {
        if (!cell.links[direction])
            continue;
        const CellPos position = cell.beside(direction);
        if (Cell* neighbour = get(position))
            neighbour->links[Cell::opposite(direction)] = false;
        else
            Lib::trace("linking to emtpy cell at ", position.x, ",", position.y);
    }
    cell.links = {};
}

// Those inside are set down at the core's entrance first; then whoever has the room as home or
// source of a task is reset.
void Station::evacuate(const Room& room) {
    for (Minion* minion : minions)
        if (minion->isInside(room))
            minion->reset(core->entrance);
    for (Minion* minion : minions)
        if (minion->task->homeRoom == &room || minion->task->sourceRoom == &room)
            minion->reset();
}

void Station::refund(Room& room) const {
    Inventory& stock = *room.inventory;
    // Thrown away before the transfer, so that it does not reach the core.
    if (stock.has(Resource::rawfood))
        stock.remove(Resource::rawfood, stock.get(Resource::rawfood));
    stock.transfer(*core->inventory);

    // An unfinished room gives back what it held, but no share of its price.
    if (!room.constructed()) {
        SoundManager::play(Sfx::room_build_cancel);
        return;
    }
    // Each share is rounded down by itself: were the ratio 0.5, a price of 15 would return 7 and a
    // price of 1 nothing.
    for (const Resource resource : {Resource::energy, Resource::food, Resource::material})
        if (const int returned = floorToInt(room.price.of(resource) * Settings::SELL_ROOM_RETURN_RATIO);
            returned > 0)
            core->inventory->add(resource, returned);
    SoundManager::play(Sfx::room_sell);
}

Room* Station::findStrandedSite() const {
    const auto found = std::ranges::find_if(rooms, [this](const Room* room) {
        // The order matters: a room added without a doorstep, such as the core, has to fail one of
        // the first two tests, as the third reads doorstep.
        return room->isRemovable() && !room->constructed() && !get(room->doorstep->getPosition());
    });
    return found == rooms.end() ? nullptr : *found;
}

void Station::addMinionsForUpgrade(const MonolithRoom* monolith, int count, SpawnFunction spawn) const {
    if (!monolith)
        return;

    // They come at a quickening pace.
    double delay = 1;
    for (int i = 0; i < count; ++i) {
        // The delays run 1.6, 2.13, 2.6: the gap starts at 0.6 and shrinks by about 0.07 each
        // time, reaching 0 at i = 9.
        delay += (1 - i / 6.0) * 0.4 + 0.2;
        (*spawner.*spawn)(monolith->getRandomCell(), delay);
    }
}

// A room's cell may have been cleared away in mistake for the drained field that once lay there.
void Station::restoreLostCells() {
    // The grid gets the room's own cell object, not a copy, because checkLoadedRooms compares
    // pointers.
    for (const Room* room : rooms)
        for (const auto& cell : room->cellsOrdered())
            if (!get(cell->getPosition()))
                set(cell->getPosition(), cell);
}

void Station::checkLoadedRooms() const {
    LoadError::unless(std::ranges::count(rooms, core) == 1, "the core is not among the rooms");

    std::vector<Cell*> roomCells;
    for (const Room* room : rooms) {
        for (const auto& cell : room->cellsOrdered()) {
            // Compares objects, not just places, so two rooms with different cells on one spot
            // fail here.
            LoadError::unless(get(cell->getPosition()) == cell.get() &&
                                  cell->type != CellType::resourceMaterial,
                              "a room has a cell that cannot be its own");
            roomCells.push_back(cell.get());
        }
    }
    // Two rooms that list the very same cell object would pass the test above.
    LoadError::unless(!hasDuplicates(roomCells), "two rooms share a cell");
}
