#pragma once

#include "progress/conditions/Bound.h"
#include "progress/conditions/Requirement.h"
#include "util/Enumerations.h"

// Conditions on the station, its rooms and its crew.

class GameOver final : public Requirement {
    bool test() const override;
};

class GameMode final : public Requirement {
public:
    explicit GameMode(int mode, bool trueForOtherModes = false)
        : _mode(mode), _trueForOtherModes(trueForOtherModes) {}
    bool test() const override;

private:
    int _mode;
    bool _trueForOtherModes;
};

// A condition that holds while some number is within a bound.
class Count : public Requirement {
public:
    explicit Count(Bound bound) : _bound(bound) {}
    bool test() const final { return _bound.admits(count()); }

private:
    virtual double count() const = 0;

    Bound _bound;
};

// In game seconds.
class StationAge final : public Count {
    using Count::Count;
    double count() const override;
};

// The player's rooms, built or not.
class RoomCount final : public Count {
    using Count::Count;
    double count() const override;
};

// Instant builders included.
class MinionCount final : public Count {
    using Count::Count;
    double count() const override;
};

class MaterialsExtracted final : public Count {
    using Count::Count;
    double count() const override;
};

// The crew on one task, as of the roster's last update.
class TaskCount final : public Count {
public:
    TaskCount(TaskType task, Bound bound) : Count(bound), _task(task) {}

private:
    double count() const override;

    TaskType _task;
};

// The station's total, as of its last count.
class ResourceCount final : public Count {
public:
    ResourceCount(Resource resource, Bound bound) : Count(bound), _resource(resource) {}

private:
    double count() const override;

    Resource _resource;
};

// What the built rooms of one type hold together.
class ResourceCountInRoom final : public Count {
public:
    ResourceCountInRoom(Resource resource, CellType roomType, Bound bound)
        : Count(bound), _resource(resource), _roomType(roomType) {}

private:
    double count() const override;

    Resource _resource;
    CellType _roomType;
};

// A room of the type that is not derelict.
class HasRoom final : public Requirement {
public:
    enum State { PLACED, COMPLETED };

    HasRoom(CellType celltype, State state) : _celltype(celltype), _onlyCompleted(state == COMPLETED) {}
    bool test() const override;

private:
    CellType _celltype;
    bool _onlyCompleted;
};

// No room of the type at all, not even a derelict one.
class MissingRoom final : public Requirement {
public:
    explicit MissingRoom(CellType celltype) : _celltype(celltype) {}
    bool test() const override;

private:
    CellType _celltype;
};

// The pending room is of the type.
class StartBuildRoom final : public Requirement {
public:
    explicit StartBuildRoom(CellType celltype) : _celltype(celltype) {}
    bool test() const override;

private:
    CellType _celltype;
};

// There is an extractor, and none has more than this left in its field.
class MaterialsLow final : public Requirement {
public:
    explicit MaterialsLow(int threshold) : _threshold(threshold) {}
    bool test() const override;

private:
    int _threshold;
};

// Quarters have never been completed, whether or not they were sold since.
class NoBarracks final : public Requirement {
    bool test() const override;
};

class NoUpgrades final : public Requirement {
    bool test() const override;
};

// Told to ignore what was unlocked at the start, these two never hold if it was.
class UnlockAnyUpgrade final : public Requirement {
public:
    explicit UnlockAnyUpgrade(bool ignoreUnlockedOnInit = false)
        : _ignoreUnlockedOnInit(ignoreUnlockedOnInit) {}
    bool test() const override;

private:
    void handleInit() override;

    bool _ignoreUnlockedOnInit;
    bool _wasUnlockedOnInit = false;
};

class UnlockUpgrade final : public Requirement {
public:
    explicit UnlockUpgrade(Upgrade type, bool ignoreUnlockedOnInit = false)
        : _type(type), _ignoreUnlockedOnInit(ignoreUnlockedOnInit) {}
    bool test() const override;

private:
    void handleInit() override;

    Upgrade _type;
    bool _ignoreUnlockedOnInit;
    bool _wasUnlockedOnInit = false;
};
