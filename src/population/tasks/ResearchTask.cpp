/*
 * Times a researcher's laser by the minion's age, advances a monolith's module at each arrival and
 * looks for a room again once progress reaches 1. update() refreshes inHomeRoom last, so the
 * isWorking() test before it sees the value from the previous call.
 */
#include "population/tasks/ResearchTask.h"

#include "effects/SoundManager.h"
#include "population/actors/Minion.h"
#include "station/Station.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <cmath>

void ResearchTask::update(double delta, bool force) {
    BaseTask::update(delta, force);

    const bool laserIsOn = laserProgress() > 0;
    if (laserIsOn && !_triggeredLaserSound && isWorking())
        SoundManager::playPositional(Sfx::minion_research, *minion);
    _triggeredLaserSound = laserIsOn;

    inHomeRoom = homeRoom && minion->isInside(*homeRoom);
}

double ResearchTask::laserProgress() const {
    const double phase = minion->age * LASER_PERIOD;
    // The sine climbs from -1 to 1 while the cosine is not negative, which gives 0 to 1.
    return std::cos(phase) < 0 ? 0 : std::sin(phase) * 0.5 + 0.5;
}

double ResearchTask::laserWidth() const {
    const double progress = laserProgress();
    // Progress 0.1 gives 0.4, and from 0.25 to 0.75 the width is 1.
    return std::min(1.0, 4 * std::min(progress, 1 - progress));
}

void ResearchTask::deserialize(const RecordReader& record) {
    WorkTask::deserialize(record);
    _triggeredLaserSound = false;
}

double ResearchTask::scoreHomeRoom(const Room& room) const {
    if (room.type() != CellType::monolith || !room.constructed() || !room.isClaimed() ||
        !room.module->active())
        return REFUSED;

    const int others = countOthersAt(room);
    if (others >= Settings::RESEARCH_MAX_MINIONS)
        return REFUSED;
    // Each other minion based here costs 1, about as much as the longest walk.
    return static_cast<double>(station->minions.size()) - others + 1 - distanceTo(room);
}

void ResearchTask::work(Room&) {
    homeRoom->module->addProgress(Settings::TASK_RESEARCH_BOOST);
    targetCell = &homeRoom->getRandomCell();
    if (homeRoom->module->progress() == 1)
        recalculate();
}
