/*
 * Keeps two marks per mission: reset clears the one for this game and starts the conditions over,
 * while the lasting one is cleared only by setUncompleted.
 */
#include "progress/missions/Mission.h"

#include "display/Lib.h"

#include <utility>

Mission::Mission(MissionType missionType, int missionLevel, Requirements toComplete)
    : type(missionType), level(missionLevel), _requirements(std::move(toComplete)) {}

void Mission::reset(const Managers& game) {
    _completedThisRound = false;
    _requirements.init(game);
}

void Mission::setCompletedPreviously() {
    Lib::trace("mission: ", getTag(type), " set as completed ");
    _completedPreviously = true;
}

void Mission::setUncompleted() {
    _completedThisRound = false;
    _completedPreviously = false;
}
