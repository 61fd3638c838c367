/*
 * Takes a room through its life: deliveries raise the construction progress, completion creates
 * the module, the cells then grow in, and after that the module is updated. update picks one of
 * these stages per call from constructed and allCellsSpawned. Inventory changes come back through
 * handleInventoryChange, which informs the module and shows particles. Loading restores the fields
 * first and checks how they fit together in finishLoading.
 */
#include "station/rooms/Room.h"

#include "effects/ParticleManager.h"
#include "effects/SoundManager.h"
#include "station/BuildManager.h"
#include "station/RoomQueue.h"
#include "station/Station.h"
#include "station/modules/BarrackModule.h"
#include "station/modules/GardenModule.h"
#include "station/modules/HarvesterModule.h"
#include "station/modules/KitchenModule.h"
#include "station/modules/MonolithModule.h"
#include "station/modules/ReactorModule.h"
#include "station/modules/WeaponModule.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "station/rooms/MonolithRoom.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <optional>

namespace {

constexpr double CELL_SPAWN_SPEED = 0.83;
// Cell i starts at -0.22 * i and gains 0.83 a second, so the first is full after about 1.2 seconds
// and each further one about 0.27 seconds later.
constexpr double CELL_SPAWN_STAGGER = 0.22;

// The rooms that are complete as soon as the map is laid out are no news.
constexpr double SILENT_AGE = 1;

std::optional<ParticleType> puffOf(Resource resource) {
    switch (resource) {
    case Resource::material: return ParticleType::resourceSpawnMaterial;
    case Resource::energy: return ParticleType::resourceSpawnEnergy;
    case Resource::rawfood: return ParticleType::resourceSpawnRawfood;
    case Resource::food: return ParticleType::resourceSpawnFood;
    default: return std::nullopt;
    }
}

} // namespace

Room::Room(CellType roomType, int shapeIndex)
    : inventory(std::make_unique<Inventory>(*this)), shape(shapeIndex) {
    setType(roomType);
}

void Room::init(Station& owner, Cell& entranceCell, Cell* doorstepCell) {
    station = &owner;
    entrance = &entranceCell;
    doorstep = doorstepCell;
    entrance->isEntrance = true;
    constructionProgress = 0;
    constructionPriority = 0;
    price = Settings::getRoomPrice(type());

    // A monolith is complete at once. This has to follow the lines above, because completion uses
    // the station and the entrance's type, and resetting the progress afterwards would undo it.
    if (type() == CellType::monolith)
        completeConstruction();
    moveToFront(*entrance);
}

void Room::update(double delta) {
    age += delta;
    // Activity drains at a steady rate and stops at zero; addActivity holds the upper bound.
    activity = std::max(0.0, activity - Settings::ROOM_ACTIVITY_DECREASE * delta);

    if (!constructed())
        updateConstruction();
    else if (!allCellsSpawned)
        updateCellSpawning(delta);
    else if (module)
        module->update(delta);
}

void Room::setType(CellType newType) {
    for (const auto& cell : cellsOrdered())
        cell->type = newType;
}

void Room::completeConstruction() {
    constructionProgress = 1;
    // Uses up what was delivered and drops the old capacities. It comes before createModule so
    // that a capacity set by a module's constructor would survive.
    inventory->reset();
    for (const auto& cell : cellsOrdered())
        cell->constructed = true;
    module = createModule();

    if (age > SILENT_AGE)
        SoundManager::playPositional(Sfx::room_build_complete, avgCenter());
    station->handleConstructionComplete(*this);

    // Negative starting values hold the later cells back, so they appear in cell order.
    for (int i = 0; i < numCells(); ++i)
        cellAt(i)->spawnProgress = CELL_SPAWN_STAGGER * -i;
}

void Room::handleInventoryChange(Resource resource, int count) {
    // The module hears of losses as well as gains, whereas the particles below are for gains
    // outside the core.
    if (module)
        module->handleInventoryChange();
    if (count <= 0 || type() == CellType::core)
        return;

    // The inventory has already stored the change, so this amount points to the newest unit's
    // cell, or to the entrance during construction.
    const Cell* cell = getResourceCell(inventory->get(resource));
    const std::optional<ParticleType> puff = puffOf(resource);
    if (cell && puff)
        ParticleManager::risingRain(*puff, cell->x, cell->y);
}

void Room::addActivity(double amount) {
    activity = std::min(Settings::ROOM_ACTIVITY_MAX, activity + amount);
}

const Cell* Room::getResourceCell(int amount) const {
    if (!constructed())
        return entrance;

    // Units fill the room from its last cell backwards. With nine cells, unit 3 goes to cell 6 and
    // unit 9 to cell 0; unit 10 gives -1, which moves up by 8 to cell 7. The minimum step of 1
    // lets the loop end in a room of one cell.
    int index = numCells() - amount;
    while (index < 0)
        index += std::max(1, numCells() - 1);
    return cellAt(index);
}

// Activity is not written, so a loaded room starts again at zero.
void Room::_serialize(RecordWriter& record) const {
    Grid::_serialize(record);
    record.write("entrance", entrance);
    record.write("station", station);
    record.beginRecord("price");
    record.write("food", price.food);
    record.write("material", price.material);
    record.write("energy", price.energy);
    record.endRecord();
    record.write("inventory", inventory);
    record.write("allCellsSpawned", allCellsSpawned);
    record.write("age", age);
    record.write("constructionProgress", constructionProgress);
    record.write("doorstep", doorstep);
    record.write("module", module);
    record.write("constructionPriority", constructionPriority);
    record.write("shape", shape);
}

void Room::deserialize(const RecordReader& record) {
    Grid::deserialize(record);
    entrance = record.fetch<Cell>("entrance");
    station = record.fetch<Station>("station");

    const RecordReader cost = record.record("price");
    price.food = cost.integer("food", 0, Inventory::MAX_AMOUNT);
    price.material = cost.integer("material", 0, Inventory::MAX_AMOUNT);
    price.energy = cost.integer("energy", 0, Inventory::MAX_AMOUNT);

    inventory = record.take<Inventory>("inventory");
    allCellsSpawned = record.flag("allCellsSpawned");
    age = record.real("age", 0);

    // No share of a price of nothing can be named, and JSON's word for that is null.
    const bool isUndefined = price.total() == 0 && record.isNull("constructionProgress");
    constructionProgress = isUndefined ? 0 : record.real("constructionProgress");

    doorstep = record.fetchOptional<Cell>("doorstep");
    module = record.takeOptional<ModuleBase>("module");
    constructionPriority = record.real("constructionPriority");
    shape = record.integer("shape", NO_SHAPE, RoomQueue::SHAPE_COUNT - 1);
}

// These checks wait until now because the type lives in the entrance cell, which may still be
// blank while this room's own record is read.
void Room::finishLoading(const Station& root) {
    Grid::finishLoading(root);
    LoadError::unless(get(entrance->getPosition()) == entrance, "a room's entrance is none of its cells");
    LoadError::unless(inventory->room() == this, "a room has another's inventory");

    const bool isCore = dynamic_cast<Core*>(this) != nullptr;
    const bool isMonolith = dynamic_cast<MonolithRoom*>(this) != nullptr;
    LoadError::unless(isCore == (type() == CellType::core) && isMonolith == (type() == CellType::monolith),
                      "a room's type does not suit its class");
    // NO_SHAPE must go with the core and monoliths and with no other room, since isRemovable rests
    // on it.
    LoadError::unless(isRemovable() != (isCore || isMonolith), "a room's shape does not suit its class");
    LoadError::unless(!isRemovable() || std::ranges::count(BuildManager::cellTypes, type()) > 0,
                      "a room is of a type that nobody can build");
    LoadError::unless(doorstep || !isRemovable(), "a room has no doorstep");

    // Mirrors createModule: corridors and the core go without a module, and other rooms get theirs
    // on completion.
    const bool needsModule = constructed() && type() != CellType::floor && !isCore;
    LoadError::unless(needsModule == (module != nullptr), "a room lacks its module, or has one too soon");
    LoadError::unless(!module || (module->room() == this && module->roomType() == type()),
                      "a room has another's module");
}

void Room::updateConstruction() {
    // The core has no price, and completes itself.
    if (price.total() == 0)
        return;

    const int delivered = inventory->get(Resource::material) + inventory->get(Resource::energy) +
                          inventory->get(Resource::food);
    // The return above also prevents a division by zero. With a price of 6 material and 4 energy,
    // 5 delivered units give 0.5. add caps each resource at its price, so a surplus of one cannot
    // stand in for another.
    constructionProgress = static_cast<double>(delivered) / price.total();
    if (constructed())
        completeConstruction();
}

void Room::updateCellSpawning(double delta) {
    // Assumes success until a cell falls short. The comparison with 1 is exact because min clamps
    // to precisely that value.
    allCellsSpawned = true;
    for (const auto& cell : cellsOrdered()) {
        cell->spawnProgress = std::min(1.0, cell->spawnProgress + CELL_SPAWN_SPEED * delta);
        allCellsSpawned = allCellsSpawned && cell->spawnProgress == 1;
    }
    // Reached once per room, as update moves on to the module from the next call.
    if (allCellsSpawned)
        station->invalidate(true);
}

std::unique_ptr<ModuleBase> Room::createModule() {
    switch (type()) {
    case CellType::weapon: return std::make_unique<WeaponModule>(*this);
    case CellType::barrack: return std::make_unique<BarrackModule>(*this);
    case CellType::harvester: return std::make_unique<HarvesterModule>(*this);
    case CellType::reactor: return std::make_unique<ReactorModule>(*this);
    case CellType::garden: return std::make_unique<GardenModule>(*this);
    case CellType::kitchen: return std::make_unique<KitchenModule>(*this);
    // The cast throws bad_cast if a room of this type is not a MonolithRoom; finishLoading rejects
    // such a pairing in a save.
    case CellType::monolith: return std::make_unique<MonolithModule>(dynamic_cast<MonolithRoom&>(*this));
    default: return nullptr;
    }
}
