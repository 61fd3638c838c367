/*
 * Moves a minion one tick at a time. The task is updated first; then the minion either asks for a
 * path to the task's target cell or walks the one it has, so a fresh path is first walked on the
 * following tick. Reaching the last cell hands control back to the task, which may choose the next
 * target. The task is used unchecked throughout, so it must exist before an update, a reset or an
 * arrival.
 */
#include "population/actors/Minion.h"

#include "display/tween/Easing.h"
#include "effects/ParticleManager.h"
#include "effects/SoundManager.h"
#include "platform/Random.h"
#include "population/tasks/IdleTask.h"
#include "station/Station.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double MAX_OFFSET = 0.15;

// The range is the one in force when the minion is made, and stays so.
Weapon sidearm() {
    return {.damage = Settings::WEAPON_DAMAGE,
            .shootDuration = Settings::WEAPON_SHOOT_DURATION,
            .reloadDuration = Settings::WEAPON_RELOAD_DURATION,
            .scanDelay = Settings::WEAPON_SCAN_DELAY,
            .range = Settings::WEAPON_RANGE,
            .sfx = Sfx::minion_fire};
}

} // namespace

Minion::Minion(Station& home, Cell& cell)
    : station(&home), currentCell(&cell), shooter(std::make_unique<Shooter>(sidearm())) {
    _offset.x = randomAround(0, MAX_OFFSET);
    _offset.y = randomAround(0, MAX_OFFSET);
    resetBoostCooldown();
    _speed = randomAround(1, Settings::MINION_MOVE_SPEED_VARIANCE);
    // Made before the reset below, which calls on it.
    task = BaseTask::create<IdleTask>(*this, home);
    reset(&cell);
}

void Minion::update(double delta) {
    age += delta;
    task->update(delta, !hasPath());
    if (isAlive())
        heal(delta * Settings::MINION_HEAL_SPEED);

    // Read after the task's update, which may have chosen another cell.
    const Cell* target = task->targetCell;
    if (!hasPath()) {
        if (target)
            station->pathfinder.pathfind(*currentCell, *target, _path);
        return;
    }

    // A path of one cell is left to finish even if the target has moved. A longer one that ends at
    // (5, 2) is cut short once the target is (7, 2).
    if (!target || (_path.size() > 1 && _path.back() != target->getPosition()))
        cancelPath();
    updateBoost(delta);
    walk(delta);
}

void Minion::setTask(std::unique_ptr<BaseTask> newTask) {
    cancelPath();
    // Must come before the task is replaced, as the old task's source room is the first place to
    // return things to.
    returnCarriedResource();
    armed = false;
    if (shooter)
        shooter->reset();
    task = std::move(newTask);
}

// Unlike cancelPath, this drops even the step under way, though _progress is kept.
void Minion::reset(Cell* warpTo) {
    _path.clear();
    if (warpTo) {
        currentCell = warpTo;
        moveTo(warpTo->center() + _offset);
    }
    armed = false;
    // Comes last, so that the task decides with the new cell already in place.
    task->recalculate();
}

// Goes through reset to apply the offset at once, which also costs the minion its path and armed
// state.
void Minion::setOffset(Point offset) {
    _offset = offset;
    reset(currentCell);
}

void Minion::pickUp(Resource type, Inventory& sourceInventory) {
    if (!sourceInventory.has(type))
        return;
    // What was carried before is overwritten, so the minion should come with empty hands.
    sourceInventory.remove(type);
    carrying = type;
}

void Minion::dropOff(Inventory& targetInventory) {
    // The hands are emptied in the same step. If they were empty already, Resource::empty is what
    // gets added.
    targetInventory.add(std::exchange(carrying, Resource::empty));
}

void Minion::returnCarriedResource() {
    const Room* source = task->sourceRoom;
    dropOff(source && source->inventory->hasRoom(carrying) ? *source->inventory : *station->core->inventory);
}

// Compares positions only, whereas arriveAtRoom also wants the very same cell.
bool Minion::isInside(const Room& room) const {
    return room.get(currentCell->getPosition()) != nullptr;
}

void Minion::playSpawnSound() const {
    SoundManager::playPositional(Sfx::minion_spawn, *this);
}

void Minion::playDeathSound() const {
    SoundManager::playPositional(Sfx::minion_die, *this);
}

// The path and the dash are not written, so a loaded minion plans again from currentCell.
void Minion::_serialize(RecordWriter& record) const {
    Actor::_serialize(record);
    record.write("station", station);
    record.write("task", task);
    record.write("currentCell", currentCell);
    record.write("speed", _speed);
    record.write("progress", _progress);
    record.write("offsetX", _offset.x);
    record.write("offsetY", _offset.y);
    record.write("carrying", carrying);
    record.write("shooter", shooter);
}

void Minion::deserialize(const RecordReader& record) {
    Actor::deserialize(record);
    station = record.fetch<Station>("station");
    task = record.take<BaseTask>("task");
    currentCell = record.fetch<Cell>("currentCell");
    _speed = record.real("speed", 0);
    _progress = record.real("progress", 0);
    _offset = {record.real("offsetX"), record.real("offsetY")};
    carrying = record.getEnum<Resource>("carrying");
    shooter = record.takeOptional<Shooter>("shooter");
    resetBoostCooldown();
}

void Minion::finishLoading(const Station&) {
    LoadError::unless(task->minion == this, "a minion has another's task");
}

void Minion::cancelPath() {
    resetBoostCooldown();
    // On an empty path, resize would make up a cell to walk to.
    if (hasPath())
        _path.resize(1);
}

void Minion::updateBoost(double delta) {
    if (Settings::MINION_BOOST_ENABLE)
        _boostCooldown -= delta;
    if (std::cmp_greater(_path.size(), Settings::MINION_BOOST_MIN_DIST) && _boostCooldown <= 0) {
        resetBoostCooldown();
        _boost = 1;
        SoundManager::playPositional(Sfx::minion_boost, *this);
    }

    // Comes before walk, so that the extra progress counts in the same tick. The gain shrinks as
    // _boost falls.
    if (_boost > 0) {
        _progress += Easing::quadInOut(_boost) * Settings::MINION_BOOST_AMOUNT * delta;
        _boost -= Settings::MINION_BOOST_FALLOFF * delta;
        ParticleManager::boostPuff(ParticleType::minionSpawn, x, y);
    }
}

void Minion::resetBoostCooldown() {
    // With bounds of 10 and 30, a draw of 0.25 gives 15.
    _boostCooldown =
        Settings::MINION_BOOST_COOLDOWN_MIN +
        randomUnit() * (Settings::MINION_BOOST_COOLDOWN_MAX - Settings::MINION_BOOST_COOLDOWN_MIN);
}

void Minion::walk(double delta) {
    _progress += _speed * Settings::MINION_MOVE_SPEED * delta;
    // Capped at 1 so that a long tick cannot carry the minion beyond the cell it approaches.
    moveTo(Point::interpolate(_path.front().toPoint(), currentCell->center(), std::min(_progress, 1.0)) +
           _offset);

    // One long tick can cross several cells: with three on the path and a progress of 2.3, two are
    // entered and 0.3 remains towards the third. At exactly 1 the cell is entered on a later tick.
    while (_progress > 1) {
        _progress -= 1;
        Cell* reached = station->get(_path.front());
        // The cell has gone from the grid since the path was made, so the minion restarts at the
        // core's entrance.
        if (!reached) {
            reset(station->core->entrance);
            return;
        }

        currentCell = reached;
        _path.erase(_path.begin());
        if (!hasPath()) {
            arriveAtRoom();
            return;
        }
    }
}

void Minion::arriveAtRoom() {
    // A room that was sold still has its cells, but others may stand in their places by now.
    const auto isIn = [this](const Room* room) {
        return room && room->get(currentCell->getPosition()) == currentCell;
    };

    // Home is tried first, and a source counts only while there is a home to supply. Anywhere
    // else, the task has to choose again.
    if (isIn(task->homeRoom))
        task->arriveAtHome();
    else if (task->homeRoom && isIn(task->sourceRoom))
        task->arriveAtSource();
    else
        task->recalculate();
    resetBoostCooldown();
}
