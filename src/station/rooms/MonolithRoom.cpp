/*
 * Adds an upgrade to the room and restricts random picks to walkable cells. Unlocking hands that
 * upgrade to the station, then plays the sound and shakes the screen.
 */
#include "station/rooms/MonolithRoom.h"

#include "display/Lib.h"
#include "effects/Shaker.h"
#include "effects/SoundManager.h"
#include "station/Station.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"

#include <algorithm>

namespace {
constexpr double UNLOCK_SHAKE_FRAMES = 250;
}

void MonolithRoom::unlock() {
    Lib::trace("got upgrade: ", getTag(upgrade));
    station->unlockUpgrade(upgrade, this);
    SoundManager::play(Sfx::monolith_unlock);
    Shaker::shakeDuration(UNLOCK_SHAKE_FRAMES);
}

void MonolithRoom::takeOwnership() {
    SoundManager::play(Sfx::monolith_discover);
}

Cell& MonolithRoom::getRandomCell() const {
    // Draws again until a walkable cell turns up, so it would spin forever in a room without one.
    for (;;)
        if (Cell& cell = Room::getRandomCell(); cell.walkable)
            return cell;
}

void MonolithRoom::_serialize(RecordWriter& record) const {
    Room::_serialize(record);
    record.write("upgrade", upgrade);
}

void MonolithRoom::deserialize(const RecordReader& record) {
    Room::deserialize(record);
    upgrade = record.getEnum<Upgrade>("upgrade");
}

void MonolithRoom::finishLoading(const Station& root) {
    Room::finishLoading(root);
    // Keeps getRandomCell from looping endlessly on a loaded room whose cells are all blocked.
    LoadError::unless(std::ranges::any_of(cellsOrdered(), &Cell::walkable),
                      "a monolith has nowhere to stand");
}
