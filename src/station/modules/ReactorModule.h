/*
 * Adds energy to the room at a steady rate until the inventory has no room for more, with work
 * from addProgress coming on top.
 */
#pragma once

#include "station/modules/ModuleBase.h"
#include "station/rooms/Inventory.h"
#include "util/settings/Settings.h"

// Makes energy, slowly on its own and faster with engineers.
class ReactorModule final : public ModuleBase {
public:
    explicit ReactorModule(Room& room) : ModuleBase(room, Resource::energy) {
        inventory().setMax(Resource::energy, Settings::MAX_ENERGY);
    }
    explicit ReactorModule(Blank blank) : ModuleBase(blank) {}

    CellType roomType() const override { return CellType::reactor; }

private:
    // At 0.5, a unit would take about 2 game seconds without added work.
    double progressSpeed() const override { return Settings::REACTOR_SPEED; }
};
