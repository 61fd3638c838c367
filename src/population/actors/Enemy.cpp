/*
 * Flies an enemy at its set speed, bending its course toward the target that its shooter holds. A
 * scan offers the station's minions to the shooter; each update then ages the enemy, runs the
 * shooter, steers, and moves along the new course. Derived classes supply the figures for flight
 * and weapon.
 */
#include "population/actors/Enemy.h"

#include "platform/Random.h"
#include "population/actors/Minion.h"
#include "station/Station.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"

#include <cmath>

namespace {

constexpr double DAMAGE_FADE_SPEED = 5;
constexpr double BOB_HEIGHT = 0.2;

} // namespace

Enemy::Enemy(EnemyType kind, Point place, const Flight& flight, const std::optional<Weapon>& weapon)
    : type(kind), shooter(weapon ? std::make_unique<Shooter>(*weapon) : nullptr),
      _speed(randomAround(flight.speedBase, flight.speedVariance)) {
    moveTo(place);
    z = flight.altitude;
    armed = true;
    velocity.x = randomUnit();
    velocity.y = randomUnit();
    velocity.normalize(_speed);
}

void Enemy::update(double delta) {
    age += delta;
    if (shooter) {
        shooter->update(position(), delta);
        if (const Actor* target = shooter->target())
            steerToward(target->position(), delta);
    }
    moveTo(position() + velocity * delta);
    // A hit sets this to 1, so it is back at 0 after 0.2 seconds, and then runs on below 0.
    wasDamaged -= DAMAGE_FADE_SPEED * delta;
}

void Enemy::scan(const Station& station) {
    if (shooter && shooter->readyToScan())
        shooter->scan(station.minions);
}

void Enemy::_serialize(RecordWriter& record) const {
    Actor::_serialize(record);
    record.write("type", type);
    record.beginRecord("velocity");
    record.write("x", velocity.x);
    record.write("y", velocity.y);
    record.endRecord();
    record.write("shooter", shooter);
    record.write("instantShot", instantShot);
    record.write("speed", _speed);
}

void Enemy::deserialize(const RecordReader& record) {
    Actor::deserialize(record);
    // The type is const and fixed by the class, so a saved one can only be checked.
    LoadError::unless(record.getEnum<EnemyType>("type") == type, "an enemy's type does not suit its class");

    const RecordReader course = record.record("velocity");
    velocity = {course.has("x") ? course.real("x") : 0, course.has("y") ? course.real("y") : 0};
    shooter = record.takeOptional<Shooter>("shooter");
    instantShot = record.flag("instantShot");
    _speed = record.real("speed");
}

void Enemy::steerToward(Point goal, double pull) {
    // Only the direction changes, since the length is put back to the speed. At velocity (1, 0)
    // and speed 1, a goal 4 cells off along y with a pull of 0.25 gives (1, 1), a turn of 45
    // degrees.
    velocity += (goal - position()) * pull;
    velocity.normalize(_speed);
}

double Enemy::bob(double altitude, double phase) {
    return (std::sin(phase) * BOB_HEIGHT + 1) * altitude;
}
