/*
 * Steers a pyramid to a room with goods and slows it down over one of the room's cells. A scan
 * picks the room, cell and resource and notes the amount. An update drops the target once that
 * amount differs, which also lets the next scan go ahead at once; otherwise it sets speed and
 * course before the base class makes the move.
 */
#include "population/actors/EnemyPyramid.h"

#include "display/geometry/Math.h"
#include "platform/Random.h"
#include "station/Station.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "util/settings/Settings.h"

namespace {

constexpr double SCAN_INTERVAL = 1;
constexpr double PULL = 10;
constexpr double BOB_SPEED = 5;

// Within a cell of its target its speed goes by the squared distance, but never quite to nothing.
constexpr double HOVER_DRIFT = 0.05;
constexpr double HOVER_SPEED = 0.5;

std::optional<Resource> mostTempting(const Room& room) {
    // The order is the preference, and a room with none of these is no target.
    for (const Resource resource : {Resource::material, Resource::food, Resource::energy, Resource::rawfood})
        if (room.inventory->has(resource))
            return resource;
    return std::nullopt;
}

} // namespace

EnemyPyramid::EnemyPyramid(Point place)
    : Enemy(EnemyType::pyramid, place,
            {Settings::ENEMY_PYRAMID_MOVE_SPEED, Settings::ENEMY_PYRAMID_MOVE_SPEED_VARIANCE,
             Settings::ENEMY_PYRAMID_ALTITUDE},
            std::nullopt) {}

void EnemyPyramid::update(double delta) {
    if (_target && _target->room->inventory->get(_target->resource) != _target->resourceCount)
        clearTarget();

    // Starts from the full speed each time, or the factor below would build up from update to
    // update.
    _speed = Settings::ENEMY_PYRAMID_MOVE_SPEED;
    if (_target) {
        if (const double distance = getDistance(*_target->cell); distance < 1) {
            _zTime += delta;
            // Half a cell away the squared distance is 0.25, so the speed is (0.25 + 0.05) * 0.5 =
            // 0.15 of the full one.
            _speed *= (distance + HOVER_DRIFT) * HOVER_SPEED;
        }
        steerToward(_target->cell->center(), PULL * delta);
    }

    _scanCooldown -= delta;
    z = bob(Settings::ENEMY_PYRAMID_ALTITUDE, _zTime * BOB_SPEED);
    Enemy::update(delta);
}

void EnemyPyramid::scan(const Station& station) {
    if (_scanCooldown > 0)
        return;
    _scanCooldown = SCAN_INTERVAL;
    if (_target)
        return;

    const Room* nearest = nullptr;
    for (const Room* room : station.rooms)
        if (room->constructed() && mostTempting(*room) &&
            (!nearest || getDistance(*room->entrance) <= getDistance(*nearest->entrance)))
            nearest = room;
    if (!nearest)
        return;

    const Resource resource = *mostTempting(*nearest);
    const int count = nearest->inventory->get(resource);
    // The count is above 0 here, as the room holds the resource. With 5 units, 3 cells and a draw
    // of 0.7, floor(3.5) is 3, and 3 % 3 picks cell 0.
    _target = {nearest, nearest->cellAt(floorToInt(randomUnit() * count) % nearest->numCells()), resource,
               count};
}

void EnemyPyramid::_serialize(RecordWriter& record) const {
    Enemy::_serialize(record);
    record.write("zTime", _zTime);
}

// The target is not saved, so a loaded pyramid looks for one at its first scan.
void EnemyPyramid::deserialize(const RecordReader& record) {
    Enemy::deserialize(record);
    _zTime = record.real("zTime");
}

void EnemyPyramid::clearTarget() {
    _target.reset();
    _scanCooldown = 0;
}

// Squared.
double EnemyPyramid::getDistance(const Cell& cell) const {
    return square(x - cell.x) + square(y - cell.y);
}
