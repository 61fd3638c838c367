#pragma once

#include "station/persistence/Serializable.h"
#include "util/Enumerations.h"

#include <optional>
#include <string>

class Inventory;
class Room;

// What makes a built room do its job. Time and the work of minions add up to progress, and each whole unit
// of progress becomes a product.
class ModuleBase : public Serializable {
public:
    explicit ModuleBase(Blank) {}

    virtual void update(double delta);
    virtual void addProgress(double value);
    virtual void handleInventoryChange() {}

    double progress() const { return _progress; }
    bool active() const { return canProgress(); }

    // A line of status for the player, or nothing.
    virtual std::string info() const { return ""; }

    const Room* room() const { return _room; }
    virtual CellType roomType() const = 0;

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

    // The crew at work in the room, for the modules that count it.
    int minionCount = 0;

protected:
    explicit ModuleBase(Room& room, std::optional<Resource> produces = std::nullopt)
        : _room(&room), _produces(produces) {}

    // Per game second.
    virtual double progressSpeed() const = 0;
    virtual bool canProgress() const;
    virtual void completeProgress();

    Inventory& inventory() const;

    Room* _room = nullptr;
    double _progress = 0;

private:
    std::optional<Resource> _produces;
};
