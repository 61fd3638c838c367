#pragma once

#include "population/actors/Actor.h"
#include "population/actors/Shooter.h"
#include "population/tasks/BaseTask.h"
#include "station/grid/Cell.h"

#include <memory>
#include <vector>

class Inventory;

// One of the crew. Its task says where to go and what to do there; the minion walks, carries one thing at a
// time, and slowly heals. A path starts at the minion's own cell, so every trip begins with a step in place.
class Minion : public Actor {
public:
    Minion(Station& home, Cell& cell);
    explicit Minion(Blank) {}

    void update(double delta);

    // Puts back whatever it carries, and lays down its weapon.
    virtual void setTask(std::unique_ptr<BaseTask> newTask);

    // Forgets its path and its weapon, and has its task think again.
    void reset(Cell* warpTo = nullptr);

    // Every minion keeps a little off the middle of its cell, so that a crowd can be told apart.
    void setOffset(Point offset);

    // Takes nothing when the inventory has none.
    virtual void pickUp(Resource type, Inventory& sourceInventory);
    void dropOff(Inventory& targetInventory);

    // Into the task's source room if that has space, and else into the core, wherever the minion stands.
    void returnCarriedResource();

    bool hasPath() const { return !_path.empty(); }
    bool isInside(const Room& room) const;

    // Whether it is crew, for the player to give tasks to.
    virtual bool controllable() const { return true; }
    virtual void playSpawnSound() const;
    virtual void playDeathSound() const;

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;
    void finishLoading(const Station& root) override;

    Station* station = nullptr;
    Cell* currentCell = nullptr;
    Resource carrying = Resource::empty;

    // Never null.
    std::unique_ptr<BaseTask> task;

    // Null for an instant builder.
    std::unique_ptr<Shooter> shooter;

protected:
    double _speed = 1;

private:
    // Finishes the step that is under way, and no more.
    void cancelPath();
    void updateBoost(double delta);
    void resetBoostCooldown();
    void walk(double delta);
    void arriveAtRoom();

    // The cell being approached comes first.
    std::vector<CellPos> _path;

    // Through the step that is under way. What is left over carries into the next, even of another trip.
    double _progress = 0;
    Point _offset;
    double _boostCooldown = 0;

    // Falls from 1 to 0 over a dash.
    double _boost = 0;
};
