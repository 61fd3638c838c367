/*
 * Adds up the stock of the station's built rooms and compares prices with the sums. The totals
 * stand still between updates, so canAfford answers from the last count, not from the live
 * inventories.
 */
#include "station/ResourceManager.h"

#include "station/BuildManager.h"
#include "util/settings/Settings.h"

#include <algorithm>

namespace {
constexpr std::array STORED{Resource::material, Resource::energy, Resource::rawfood, Resource::food};
}

ResourceManager::ResourceManager(const BuildManager& build) : _build(build) {
    // update writes just the kinds in STORED, so the others keep this -1.
    _totals.fill(-1);
    update();
}

void ResourceManager::update() {
    for (const Resource type : STORED) {
        int total = 0;
        // The station is asked for anew each time, since BuildManager::reset replaces it.
        for (const Room* room : _build.station().rooms)
            if (room->constructed())
                total += room->inventory->get(type);
        _totals[indexOf(type)] = total;
    }
    dispatchEvent(Event(Event::CHANGE));
}

bool ResourceManager::canAfford(CellType roomType) const {
    // A price is paid in energy, material and food; the sludge on hand has no say.
    const Price price = Settings::getRoomPrice(roomType);
    return std::ranges::all_of(std::array{Resource::energy, Resource::material, Resource::food},
                               [&](Resource type) { return getNumResources(type) >= price.of(type); });
}
