/*
 * Recounts the matching minions after each call of addProgress and, while progress is above zero,
 * whenever the cooldown has run below zero. Subclasses narrow the match through testMinion.
 */
#include "station/modules/CountedMinionModule.h"

#include "population/actors/Minion.h"
#include "station/Station.h"
#include "station/persistence/RecordWriter.h"

#include <algorithm>

namespace {
constexpr double CHECK_INTERVAL = 2;
}

void CountedMinionModule::update(double delta) {
    ModuleBase::update(delta);
    if (_progress > 0 && _checkCooldown < 0)
        countMinions();
    _checkCooldown -= delta;
}

void CountedMinionModule::addProgress(double value) {
    ModuleBase::addProgress(value);
    // Runs even when the base class has turned the value away because canProgress() is false, so
    // the count follows the crew regardless.
    countMinions();
}

void CountedMinionModule::_serialize(RecordWriter& record) const {
    ModuleBase::_serialize(record);
    record.write("checkCooldown", _checkCooldown);
}

bool CountedMinionModule::testMinion(const Minion& minion) const {
    return minion.task->homeRoom == _room;
}

void CountedMinionModule::countMinions() {
    minionCount = static_cast<int>(std::ranges::count_if(
        _room->station->minions, [this](const Minion* minion) { return testMinion(*minion); }));
    _checkCooldown = CHECK_INTERVAL;
}
