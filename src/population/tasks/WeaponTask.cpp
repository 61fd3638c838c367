/*
 * Runs the minion's shooter, if it has one, on every update, with or without a home room, and arms
 * the minion when it arrives at one. Each arrival also restores the room's readiness.
 */
#include "population/tasks/WeaponTask.h"

#include "effects/SoundManager.h"
#include "population/actors/Enemy.h"
#include "population/actors/Minion.h"
#include "station/Station.h"
#include "util/settings/Settings.h"

void WeaponTask::update(double delta, bool force) {
    BaseTask::update(delta, force);

    if (Shooter* shooter = minion->shooter.get()) {
        shooter->update(minion->position(), delta, minion->armed);
        if (shooter->readyToScan())
            shooter->scan(station->enemies);
    }
    if (minion->armed && minion->isAlive())
        minion->heal(delta * Settings::MINION_HEAL_SPEED);
}

void WeaponTask::arriveAtHome() {
    // Tested before armed is set, so the pickup is not heard again at later arrivals while armed.
    if (!minion->armed)
        SoundManager::playPositional(Sfx::minion_pickup_weapon, *minion);
    minion->armed = true;
    WorkTask::arriveAtHome();
}

double WeaponTask::scoreHomeRoom(const Room& room) const {
    if (room.type() != CellType::weapon || !room.constructed() ||
        countOthersAt(room) >= Settings::WEAPON_MAX_MINIONS)
        return REFUSED;
    return 1 - distanceTo(room);
}

void WeaponTask::work(Room&) {
    targetCell = &homeRoom->getRandomCell();
    ModuleBase& readiness = *homeRoom->module;
    // Adding the difference aims progress at the boost value itself, so arrivals do not
    // accumulate.
    readiness.addProgress(Settings::TASK_WEAPON_BOOST - readiness.progress());
}
