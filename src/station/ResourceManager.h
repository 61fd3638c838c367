#pragma once

#include "display/events/EventDispatcher.h"
#include "util/Enumerations.h"

#include <array>

class BuildManager;

// What the built rooms hold in all, as of the last update. Every update sends Event::CHANGE.
class ResourceManager : public EventDispatcher {
public:
    explicit ResourceManager(const BuildManager& build);

    void update();

    // -1 for anything but material, energy, sludge and food.
    int getNumResources(Resource type) const { return _totals[indexOf(type)]; }
    bool canAfford(CellType roomType) const;

private:
    const BuildManager& _build;
    std::array<int, COUNT<Resource>> _totals;
};
