/*
 * Reports the room as manned while progress is above zero, and counts armed minions on a weapons
 * task based here.
 */
#include "station/modules/WeaponModule.h"

#include "platform/Strings.h"
#include "population/actors/Minion.h"
#include "util/settings/Settings.h"

std::string WeaponModule::info() const {
    // At zero progress the periodic count stops and minionCount can be out of date, so the text
    // gives 0.
    if (_progress > 0)
        return concat("manned (", minionCount, " of ", Settings::WEAPON_MAX_MINIONS, ") ");
    return concat("not manned (0 of ", Settings::WEAPON_MAX_MINIONS, ") ");
}

double WeaponModule::progressSpeed() const {
    return Settings::WEAPON_SPEED;
}

bool WeaponModule::testMinion(const Minion& minion) const {
    return CountedMinionModule::testMinion(minion) && minion.task->type == TaskType::weapons && minion.armed;
}
