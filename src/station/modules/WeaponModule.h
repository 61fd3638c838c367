#pragma once

#include "station/modules/CountedMinionModule.h"

// A weapons room's readiness. Each arrival of a defender fills it, and it drains away in between.
class WeaponModule final : public CountedMinionModule {
public:
    explicit WeaponModule(Room& room) : CountedMinionModule(room) {}
    explicit WeaponModule(Blank blank) : CountedMinionModule(blank) {}

    std::string info() const override;
    CellType roomType() const override { return CellType::weapon; }

private:
    double progressSpeed() const override;
    bool testMinion(const Minion& minion) const override;
};
