/*
 * Adds rawfood to the room's inventory as progress builds up, using the base class's own steps,
 * and stands still when there is no room for more.
 */
#pragma once

#include "station/modules/ModuleBase.h"
#include "station/rooms/Inventory.h"
#include "util/settings/Settings.h"

// Grows sludge.
class GardenModule final : public ModuleBase {
public:
    explicit GardenModule(Room& room) : ModuleBase(room, Resource::rawfood) {
        inventory().setMax(Resource::rawfood, Settings::MAX_RAWFOOD);
    }
    // No room is set yet, so inventory() can't be used before deserialize.
    explicit GardenModule(Blank blank) : ModuleBase(blank) {}

    CellType roomType() const override { return CellType::garden; }

private:
    double progressSpeed() const override { return Settings::GARDEN_SPEED; }
};
