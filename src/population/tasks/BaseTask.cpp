/*
 * Gives a minion its work by scoring the station's rooms and steering it between the two winners.
 * update() counts down a cooldown and calls recalculate(), which lets findRoom() pick a home and
 * then a source from the scores that derived classes supply, and aims targetCell at the source's
 * task cell or, failing that, the home's. Each arrival then points targetCell at the opposite
 * room. In this class a null targetCell makes the task inactive, and so due for another search.
 */
#include "population/tasks/BaseTask.h"

#include "platform/Random.h"
#include "population/actors/Minion.h"
#include "station/Station.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "util/settings/Settings.h"

namespace {

// Keeps the crew from all thinking in the same frame.
constexpr double RECALC_SPREAD = 0.1;

} // namespace

void BaseTask::update(double delta, bool force) {
    _recalcCooldown -= delta;
    if (_recalcCooldown >= 0)
        return;
    // The force flag does not cut the cooldown short; it lets a task that has work search again
    // once the wait is over.
    if (force || !active())
        recalculate();
    _recalcCooldown = Settings::MINION_TASK_UPDATE_FREQ * randomAround(1, RECALC_SPREAD);
}

void BaseTask::recalculate() {
    targetCell = nullptr;
    homeRoom = findRoom(true);
    if (homeRoom) {
        targetCell = &homeRoom->getTaskCell();
        // The home has to be settled first, because derived classes compare candidates for the
        // source with homeRoom.
        sourceRoom = findRoom(false);
        if (sourceRoom)
            targetCell = &sourceRoom->getTaskCell();
    }
    addRoomActivity();
}

void BaseTask::arriveAtHome() {
    targetCell = sourceRoom ? &sourceRoom->getTaskCell() : nullptr;
}

void BaseTask::arriveAtSource() {
    targetCell = homeRoom ? &homeRoom->getTaskCell() : nullptr;
}

void BaseTask::_serialize(RecordWriter& record) const {
    record.write("station", station);
    record.write("minion", minion);
    record.write("type", type);
    record.write("homeRoom", homeRoom);
    record.write("sourceRoom", sourceRoom);
    record.write("targetCell", targetCell);
    record.write("recalcCooldown", _recalcCooldown);
    record.write("inHomeRoom", inHomeRoom);
}

void BaseTask::deserialize(const RecordReader& record) {
    LoadError::unless(record.getEnum<TaskType>("type") == type, "a task's type does not suit its class");
    station = record.fetch<Station>("station");
    minion = record.fetch<Minion>("minion");
    homeRoom = record.fetchOptional<Room>("homeRoom");
    sourceRoom = record.fetchOptional<Room>("sourceRoom");
    targetCell = record.fetchOptional<Cell>("targetCell");
    _recalcCooldown = record.real("recalcCooldown");
    inHomeRoom = record.flag("inHomeRoom");
}

Room* BaseTask::findRoom(bool findHomeRoom) const {
    Room* best = nullptr;
    double bestScore = REFUSED;
    for (Room* room : station->rooms) {
        const double score = findHomeRoom ? scoreHomeRoom(*room) : scoreSourceRoom(*room);
        // A score of exactly 0 is still accepted, while -0.2 is refused just as REFUSED is.
        if (score >= 0 && score > bestScore) {
            best = room;
            bestScore = score;
        }
    }
    return best;
}

// Raises the activity that some home scores subtract, so a room chosen by one minion looks less
// attractive to the next.
void BaseTask::addRoomActivity() {
    if (homeRoom)
        homeRoom->addActivity(Settings::ROOM_ACTIVITY_ADD_HOME);
    if (sourceRoom)
        sourceRoom->addActivity(Settings::ROOM_ACTIVITY_ADD_SOURCE);
}

double BaseTask::scoreDistance(const Cell& from, const Cell& to) const {
    // Measuring can raise the longest length, so it has to come first.
    const double length = station->pathfinder.measure(from, to);
    return length / station->pathfinder.maxDistance();
}

double BaseTask::distanceTo(const Room& room) const {
    return scoreDistance(*minion->currentCell, *room.entrance);
}
