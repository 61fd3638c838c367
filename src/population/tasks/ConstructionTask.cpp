/*
 * Chooses an unfinished room and fetches for it, beginning with whichever resource the shuffle put
 * first. recalculate() shuffles, then hands over to the base class, and the two scoring methods
 * here judge rooms by the resource that is the target at that moment. After each arrival at home
 * the whole choice is made again, so a builder may change both resource and room between trips.
 */
#include "population/tasks/ConstructionTask.h"

#include "population/actors/Minion.h"
#include "station/Station.h"
#include "util/ArrayTools.h"

#include <algorithm>

namespace {

constexpr double HOME_SCORE = 3;
constexpr double SOURCE_SCORE = 2;
constexpr double PROGRESS_WEIGHT = 0.5;
constexpr double SAME_HOME_BONUS = 0.1;
constexpr int EARLY_GAME_ROOMS = 6;

// The tiers lie 2 apart, more than the 1 or so that distance can take from a score, so a far
// reactor still beats a near kitchen when all else is equal.
double earlyGameBonus(CellType type) {
    switch (type) {
    case CellType::harvester:
    case CellType::reactor: return 6;
    case CellType::kitchen:
    case CellType::garden: return 4;
    case CellType::barrack: return 0;
    default: return 2;
    }
}

} // namespace

ConstructionTask::ConstructionTask(Blank)
    : BaseSupplyTask(TaskType::construction, {Resource::energy, Resource::material, Resource::food}) {
    ArrayTools::shuffle(_resources);
}

void ConstructionTask::recalculate() {
    ArrayTools::shuffle(_resources);
    BaseSupplyTask::recalculate();
}

void ConstructionTask::arriveAtHome() {
    // The room may have been finished or filled while this load was on its way, and then the load
    // goes back.
    if (homeRoom->constructed() || !hasRoomForCarriedResource(*homeRoom))
        minion->returnCarriedResource();
    BaseSupplyTask::arriveAtHome();
    recalculate();
}

bool ConstructionTask::isConstructionComplete() const {
    if (!homeRoom || homeRoom->constructed())
        return true;
    return std::ranges::none_of(_resources,
                                [this](Resource resource) { return homeRoom->inventory->hasRoom(resource); });
}

bool ConstructionTask::hasNeededResource(Resource resource, const Room& room) const {
    return homeRoom && room.inventory->has(resource) &&
           homeRoom->inventory->get(resource) < getNumRequiredResource(resource, homeRoom->price);
}

int ConstructionTask::getNumRequiredResource(Resource resource, const Price& price) {
    return price.of(resource);
}

double ConstructionTask::scoreHomeRoom(const Room& room) const {
    if (!isValidHome(room) || !room.inventory->hasRoom(targetResource()))
        return REFUSED;

    // Half built and 0.2 away, with no priority or activity, a room scores 0.25 + 3 - 0.2 = 3.05,
    // or 3.15 if it is already the home. Activity above that makes the score negative and refuses
    // the room.
    double score = PROGRESS_WEIGHT * room.constructionProgress + room.constructionPriority + HOME_SCORE -
                   distanceTo(room);
    if (&room == homeRoom)
        score += SAME_HOME_BONUS;
    if (station->roomCount() <= EARLY_GAME_ROOMS)
        score += earlyGameBonus(room.type());
    return score - room.activity;
}

double ConstructionTask::scoreSourceRoom(const Room& room) const {
    return room.constructed() && room.inventory->has(targetResource()) ? SOURCE_SCORE - distanceTo(room)
                                                                       : REFUSED;
}

bool ConstructionTask::isValidHome(const Room& room) const {
    return !room.constructed() && room.doorstep && room.doorstep->constructed;
}
