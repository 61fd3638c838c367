#pragma once

#include "station/grid/Grid.h"
#include "station/modules/ModuleBase.h"
#include "station/rooms/Inventory.h"
#include "util/Price.h"

#include <memory>

// A block of cells of one type, with a door. Placing it costs nothing: it is built as minions deliver its
// price, then its cells pop in one by one, and then its module sets to work.
class Room : public Grid {
public:
    // The shape of the core and of monolith rooms, which are not among those on offer.
    static constexpr int NO_SHAPE = -1;

    // As with setType, the type reaches only the cells that are there, and a new room has none yet.
    Room(CellType roomType, int shapeIndex);
    explicit Room(Blank blank) : Grid(blank) {}

    // For the station, once the room's cells are part of it.
    void init(Station& owner, Cell& entranceCell, Cell* doorstepCell);
    virtual void update(double delta);

    // The type lives in the cells. It is that of the entrance, or of the first cell until there is one.
    CellType type() const { return entrance ? entrance->type : cellAt(0)->type; }
    void setType(CellType newType);

    bool constructed() const { return constructionProgress >= 1; }
    bool isClaimed() const { return entrance && !entrance->enemy; }

    // False for the rooms that come with the map.
    bool isRemovable() const { return shape != NO_SHAPE; }

    void completeConstruction();
    void handleInventoryChange(Resource resource, int count);
    void addActivity(double amount);

    // Called for each of its derelict cells that the station claims.
    virtual void takeOwnership() {}

    // Where a minion is sent to work.
    virtual Cell& getTaskCell() const { return *entrance; }

    // Where the newest unit is shown when the room holds this many of a resource. Null for none.
    const Cell* getResourceCell(int amount) const;

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;
    void finishLoading(const Station& root) override;

    Station* station = nullptr;
    Cell* entrance = nullptr;

    // The corridor cell outside the door.
    Cell* doorstep = nullptr;

    std::unique_ptr<Inventory> inventory;

    // Null until the room is built, and always for corridors and the core.
    std::unique_ptr<ModuleBase> module;

    Price price;
    double constructionProgress = 0;
    double constructionPriority = 0;
    double age = 0;
    double activity = 0;
    bool allCellsSpawned = false;
    int shape = NO_SHAPE;

private:
    void updateConstruction();
    void updateCellSpawning(double delta);
    std::unique_ptr<ModuleBase> createModule();
};
