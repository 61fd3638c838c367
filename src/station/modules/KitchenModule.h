#pragma once

#include "station/modules/ModuleBase.h"

// Turns sludge into food. The two share the room's places.
class KitchenModule final : public ModuleBase {
public:
    explicit KitchenModule(Room& room);
    explicit KitchenModule(Blank blank) : ModuleBase(blank) {}

    void handleInventoryChange() override;
    std::string info() const override;
    CellType roomType() const override { return CellType::kitchen; }

private:
    double progressSpeed() const override;
    bool canProgress() const override;
    void completeProgress() override;
};
