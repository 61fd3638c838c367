/*
 * Sets up a minion that has no weapon and walks at twice its drawn speed.
 */
#include "population/actors/InstaBuilder.h"

#include "effects/SoundManager.h"
#include "population/tasks/InstantConstructionTask.h"

InstaBuilder::InstaBuilder(Station& home, Cell& cell) : Minion(home, cell) {
    shooter.reset();
    // Assigned directly because setTask does nothing here; it replaces the idle task.
    task = BaseTask::create<InstantConstructionTask>(*this, home);
    _speed *= 2;
}

void InstaBuilder::playSpawnSound() const {
    SoundManager::playPositional(Sfx::instabuilder_spawn, *this);
}

void InstaBuilder::playDeathSound() const {
    SoundManager::playPositional(Sfx::instabuilder_die, *this);
}
