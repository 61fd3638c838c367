#pragma once

#include "progress/conditions/Requirement.h"
#include "util/Enumerations.h"

// An achievement: conditions that must all hold at once in some game. Once done, it stays done.
class Mission {
public:
    Mission(MissionType missionType, int missionLevel, Requirements toComplete);

    // For a new or a loaded game.
    void reset(const Managers& game);
    bool checkCompleted() const { return _requirements.test(); }

    bool completedThisRound() const { return _completedThisRound; }

    // In this game or any before it.
    bool completedPreviously() const { return _completedPreviously; }

    void setCompletedThisRound() { _completedThisRound = true; }
    void setCompletedPreviously();
    void setUncompleted();

    const MissionType type;
    const int level;

private:
    Requirements _requirements;
    bool _completedThisRound = false;
    bool _completedPreviously = false;
};
