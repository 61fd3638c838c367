/*
 * Translates between saved objects and the path strings that name their classes in a save. Writing
 * looks up an object's runtime type in one table, and loading looks up a path in the same table
 * and calls the creator beside it, so one entry serves both directions. Both searches run from the
 * front, which is why the order of the entries affects speed but not results. A type without an
 * entry is a mistake in the program and raises logic_error, while an unknown path is bad input and
 * raises LoadError.
 */
#include "station/persistence/SavedClasses.h"

#include "population/Spawner.h"
#include "population/actors/EnemyPyramid.h"
#include "population/actors/EnemyScout.h"
#include "population/actors/EnemyWorm.h"
#include "population/actors/InstaBuilder.h"
#include "population/tasks/IdleTask.h"
#include "population/tasks/InstantConstructionTask.h"
#include "population/tasks/ReactorTask.h"
#include "population/tasks/ResearchTask.h"
#include "population/tasks/SupplyKitchenTask.h"
#include "population/tasks/WeaponTask.h"
#include "station/Station.h"
#include "station/grid/ResourceCell.h"
#include "station/modules/BarrackModule.h"
#include "station/modules/GardenModule.h"
#include "station/modules/HarvesterModule.h"
#include "station/modules/KitchenModule.h"
#include "station/modules/MonolithModule.h"
#include "station/modules/ReactorModule.h"
#include "station/modules/WeaponModule.h"
#include "station/rooms/MonolithRoom.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace {

struct SavedClass {
    std::string path;
    // A pointer, because type_info cannot be copied. What typeid yields lives until the program
    // ends, so it cannot dangle.
    const std::type_info* type;
    std::unique_ptr<Serializable> (*create)();
};

// Object must derive from Serializable and be constructible from Blank. The lambda captures
// nothing, so it converts to the plain function pointer. Changing a name here makes existing saves
// that use it unreadable, as create compares whole paths.
template <class Object>
SavedClass saved(const char* name) {
    return {std::string("com.brimvale.games.kettlewick.") + name, &typeid(Object),
            []() -> std::unique_ptr<Serializable> { return std::make_unique<Object>(Blank()); }};
}

// The most numerous come first.
const std::array CLASSES{
    saved<Cell>("grid.Cell"),
    saved<Inventory>("Inventory"),
    saved<Room>("grid.Room"),
    saved<Shooter>("actors.Shooter"),
    saved<Minion>("actors.Minion"),
    saved<InstaBuilder>("actors.InstaBuilder"),
    saved<EnemyWorm>("actors.EnemyWorm"),
    saved<EnemyScout>("actors.EnemyScout"),
    saved<EnemyPyramid>("actors.EnemyPyramid"),
    saved<IdleTask>("tasks.IdleTask"),
    saved<ReactorTask>("tasks.ReactorTask"),
    saved<SupplyKitchenTask>("tasks.SupplyKitchenTask"),
    saved<ConstructionTask>("tasks.ConstructionTask"),
    saved<InstantConstructionTask>("tasks.InstantConstructionTask"),
    saved<WeaponTask>("tasks.WeaponTask"),
    saved<ResearchTask>("tasks.ResearchTask"),
    saved<ReactorModule>("modules.ReactorModule"),
    saved<GardenModule>("modules.GardenModule"),
    saved<KitchenModule>("modules.KitchenModule"),
    saved<HarvesterModule>("modules.HarvesterModule"),
    saved<BarrackModule>("modules.BarrackModule"),
    saved<WeaponModule>("modules.WeaponModule"),
    saved<MonolithModule>("modules.MonolithModule"),
    saved<ResourceCell>("grid.ResourceCell"),
    saved<MonolithRoom>("grid.MonolithRoom"),
    saved<Core>("grid.Core"),
    saved<Station>("grid.Station"),
    saved<Grid>("grid.Grid"),
    saved<SpawnItem>("_Spawner.SpawnItem"),
    saved<Spawner>("Spawner"),
};

} // namespace

// The match is on the exact runtime type, so a MonolithRoom is not found under Room, and a new
// subclass needs its own entry. The returned view points into the table.
std::string_view SavedClasses::pathOf(const Serializable& object) {
    const std::type_info& type = typeid(object);
    for (const SavedClass& known : CLASSES)
        if (*known.type == type)
            return known.path;
    throw std::logic_error(std::string("no class path for ") + type.name());
}

std::unique_ptr<Serializable> SavedClasses::create(std::string_view path) {
    const auto* known = std::ranges::find(CLASSES, path, &SavedClass::path);
    // Must come before known is dereferenced, since a failed search yields the end of the table.
    LoadError::unless(known != CLASSES.end(), "a class path names no class");
    return known->create();
}
