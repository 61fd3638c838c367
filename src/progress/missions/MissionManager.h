#pragma once

#include "progress/missions/Mission.h"
#include "station/persistence/Serializable.h"

#include <vector>

// What the missions need of the interface.
class MissionBoard {
public:
    virtual ~MissionBoard() = default;

    // Called just before the mission is marked as done.
    virtual void completeMission(const Mission& mission, bool playEnding) = 0;
    virtual void updateMissionList() = 0;
};

// The ten missions, in three levels. It checks them every few real seconds and completes one at a time; the
// one that finishes a level above the first leads to the ending. None can be done in zen mode.
class MissionManager final : public Serializable {
public:
    explicit MissionManager(const Managers& game);

    void setGUI(MissionBoard& board) { _board = &board; }

    // For a new or a loaded game. What was done in earlier games stays done.
    void reset();
    void update(double delta);
    void setAllUncompleted();

    // In the order of MissionType.
    const std::vector<Mission>& missions() const { return _missions; }
    const Mission& getMission(MissionType type) const { return _missions[indexOf(type)]; }

    // The highest level up to which all is done, or -1. Both take the ignored mission for done.
    int getCompletedLevel(const Mission* ignore = nullptr) const;
    const Mission* getFirstIncomplete(const Mission* ignore = nullptr) const;

    // Whether the whole level was done in this game.
    bool getMissionLevelCompleted(int level) const;

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

private:
    void check();
    void complete(Mission& mission);
    void handleDeath() const;
    void refreshBoard() const;

    Managers _game;
    MissionBoard* _board = nullptr;
    std::vector<Mission> _missions;
    double _checkCooldown = 0;

    // What already holds when a game begins was achieved, and celebrated, before it was saved.
    bool _firstCheck = true;
    bool _deathHandled = false;
};
