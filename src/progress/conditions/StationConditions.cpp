/*
 * The tests read the station, the managers or the settings as they stand, so answers follow the
 * game from one moment to the next. The counting conditions only supply a number, which the base
 * class holds against their bound. The two conditions on unlocking upgrades also keep a mark from
 * init, and while it is set they stay false.
 */
#include "progress/conditions/StationConditions.h"

#include "display/Lib.h"
#include "population/TaskManager.h"
#include "station/BuildManager.h"
#include "station/ResourceManager.h"
#include "station/grid/ResourceCell.h"
#include "station/modules/HarvesterModule.h"
#include "util/settings/Settings.h"

#include <algorithm>

bool GameOver::test() const {
    return !station().alive();
}

bool GameMode::test() const {
    // With _trueForOtherModes set, the answer is flipped: it holds in each mode but _mode.
    return (Settings::GAME_MODE == _mode) != _trueForOtherModes;
}

double StationAge::count() const {
    return station().core->age;
}

double RoomCount::count() const {
    return station().roomCount();
}

double MinionCount::count() const {
    return static_cast<double>(station().minions.size());
}

double MaterialsExtracted::count() const {
    return station().materialsExtracted;
}

double TaskCount::count() const {
    const MinionTasks& bucket = _game.tasks->tasks()[indexOf(_task)];
    // Active and inactive crew both count: 3 and 2 make 5.
    return static_cast<double>(bucket.active.size() + bucket.inactive.size());
}

double ResourceCount::count() const {
    return _game.resources->getNumResources(_resource);
}

double ResourceCountInRoom::count() const {
    double total = 0;
    for (const Room* room : station().rooms)
        if (room->type() == _roomType && room->constructed() && room->isClaimed())
            total += room->inventory->get(_resource);
    return total;
}

bool HasRoom::test() const {
    return std::ranges::any_of(station().rooms, [this](const Room* room) {
        return room->type() == _celltype && room->isClaimed() && (room->constructed() || !_onlyCompleted);
    });
}

bool MissingRoom::test() const {
    return std::ranges::find(station().rooms, _celltype, &Room::type) == station().rooms.end();
}

bool StartBuildRoom::test() const {
    const Room* pending = _game.build->room();
    return pending && pending->type() == _celltype;
}

// One built harvester with more than the threshold left settles it as false. With a threshold of
// 50, fields of 40 and 60 fail, while 40 and 50 hold. A harvester without a field counts as run
// out, and a station with no built harvester is not low.
bool MaterialsLow::test() const {
    bool hasExtractor = false;
    for (const Room* room : station().rooms) {
        if (room->type() != CellType::harvester || !room->constructed())
            continue;
        const ResourceCell* field = static_cast<const HarvesterModule&>(*room->module).source();
        if (field && field->value() > _threshold)
            return false;
        hasExtractor = true;
    }
    return hasExtractor;
}

bool NoBarracks::test() const {
    return !station().hasBuiltBarracks;
}

bool NoUpgrades::test() const {
    return !station().hasAnyUpgrade();
}

bool UnlockAnyUpgrade::test() const {
    return !_wasUnlockedOnInit && station().hasAnyUpgrade();
}

void UnlockAnyUpgrade::handleInit() {
    // Set anew at each init, so a mark from one game does not carry over to the next.
    _wasUnlockedOnInit = _ignoreUnlockedOnInit && station().hasAnyUpgrade();
}

bool UnlockUpgrade::test() const {
    return !_wasUnlockedOnInit && station().hasUpgrade(_type);
}

void UnlockUpgrade::handleInit() {
    _wasUnlockedOnInit = _ignoreUnlockedOnInit && station().hasUpgrade(_type);
    if (_wasUnlockedOnInit)
        Lib::trace(getTag(_type), " was unlocked on init");
}
