/*
 * Decides on a timer whether this room may start a minion, and adds one to the station when enough
 * progress has built up. The count walks the station's rooms, totals the built barracks and the
 * minions already on order, and lets only a room with the fewest starts go ahead. Going ahead sets
 * the flag and opens the food limit together, and the base class then advances the progress while
 * there is enough food.
 */
#include "station/modules/BarrackModule.h"

#include "population/actors/Minion.h"
#include "station/Station.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "util/settings/Settings.h"

#include <algorithm>

namespace {
constexpr double COUNT_INTERVAL = 5;
}

BarrackModule::BarrackModule(Room& room) : ModuleBase(room) {
    setProducing(false);
}

void BarrackModule::update(double delta) {
    _countCooldown -= delta;
    if (_countCooldown < 0)
        countMinions();
    ModuleBase::update(delta);
}

bool BarrackModule::hasResources() const {
    return inventory().get(Resource::food) >= Settings::MINION_FOOD_COST;
}

int BarrackModule::getMaxMinions() const {
    return Settings::START_MINIONS + Settings::MINIONS_PER_BARRACK * _numBarracks;
}

std::string BarrackModule::info() const {
    if (!_producingMinion)
        return "at maximum capacity ";
    if (hasResources())
        return "producing minion ";
    return concat("needs ", Settings::MINION_FOOD_COST - inventory().get(Resource::food),
                  " food to produce minion ");
}

void BarrackModule::_serialize(RecordWriter& record) const {
    ModuleBase::_serialize(record);
    record.write("producingMinion", _producingMinion);
    record.write("numBarracks", _numBarracks);
    record.write("minionsProduced", _minionsProduced);
    record.write("countCooldown", _countCooldown);
}

void BarrackModule::deserialize(const RecordReader& record) {
    ModuleBase::deserialize(record);
    _producingMinion = record.flag("producingMinion");
    _numBarracks = record.integer("numBarracks");
    _minionsProduced = record.integer("minionsProduced");
    _countCooldown = record.real("countCooldown");
}

double BarrackModule::progressSpeed() const {
    return Settings::BARRACK_SPEED;
}

void BarrackModule::completeProgress() {
    Station& station = *_room->station;
    station.addMinion(std::make_unique<Minion>(station, _room->getRandomCell()));
    inventory().remove(Resource::food, Settings::MINION_FOOD_COST);
    // The flag has to fall before the count, which returns at once while it is set.
    setProducing(false);
    countMinions();
}

void BarrackModule::countMinions() {
    _countCooldown = COUNT_INTERVAL;
    // A room that is busy with a minion keeps its turn, and its _numBarracks stays as the last
    // full count left it.
    if (_producingMinion)
        return;

    int crewToCome = 0;
    int fewestProduced = _minionsProduced;
    _numBarracks = 0;
    for (const Room* room : _room->station->rooms) {
        if (room->type() != CellType::barrack || !room->constructed())
            continue;
        // The cast relies on each built barrack room holding a BarrackModule.
        const auto& quarters = static_cast<const BarrackModule&>(*room->module);
        ++_numBarracks;
        crewToCome += quarters._producingMinion ? 1 : 0;
        fewestProduced = std::min(fewestProduced, quarters._minionsProduced);
    }

    // Minions on order count as crew, or several rooms could start at once and overshoot the
    // maximum. For the turns, take two rooms with 3 and 2 starts: the first waits because 3 > 2,
    // the second starts and goes to 3, and then they are level.
    if (_room->station->numMinions + crewToCome >= getMaxMinions() || _minionsProduced > fewestProduced)
        return;
    // Counted at the start and not at completion, so the turn passes on while this minion is still
    // in the making.
    ++_minionsProduced;
    setProducing(true);
}

void BarrackModule::setProducing(bool producing) {
    _producingMinion = producing;
    inventory().setMax(Resource::food, producing ? Settings::MINION_FOOD_COST : 0);
}
