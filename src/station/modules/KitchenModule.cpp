/*
 * Uses up rawfood and adds food for each whole unit of progress, as long as there is rawfood to
 * take and room for the food.
 */
#include "station/modules/KitchenModule.h"

#include "station/rooms/Inventory.h"
#include "util/settings/Settings.h"

KitchenModule::KitchenModule(Room& room) : ModuleBase(room, Resource::food) {
    inventory().setMax(Resource::rawfood, Settings::MAX_RAWFOOD);
    inventory().setMax(Resource::food, Settings::MAX_FOOD);
}

void KitchenModule::handleInventoryChange() {
    // Food takes places away from rawfood: with a MAX_RAWFOOD of 10, 3 food leave a limit of 7.
    inventory().setMax(Resource::rawfood, Settings::MAX_RAWFOOD - inventory().get(Resource::food));
}

std::string KitchenModule::info() const {
    // Asks the base class because the override is also false for want of rawfood, which is the
    // next line's case.
    if (!ModuleBase::canProgress())
        return "at maximum capacity";
    return active() ? "processing sludge" : "needs sludge from garden";
}

double KitchenModule::progressSpeed() const {
    return Settings::KITCHEN_SPEED;
}

bool KitchenModule::canProgress() const {
    return inventory().has(Resource::rawfood) && ModuleBase::canProgress();
}

void KitchenModule::completeProgress() {
    inventory().remove(Resource::rawfood);
    ModuleBase::completeProgress();
}
