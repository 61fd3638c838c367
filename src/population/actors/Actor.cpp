/*
 * Keeps an actor's health between zero and its maximum, and saves and restores its place, health
 * and age.
 */
#include "population/actors/Actor.h"

#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"

#include <algorithm>

void Actor::takeDamage(double damage) {
    wasDamaged = 1;
    // A hit of 5 on 3 health leaves 0, not -2, which would lie outside the range given on loading.
    hp = std::max(0.0, hp - damage);
}

void Actor::heal(double amount) {
    hp = std::min(maxHp, hp + amount);
}

void Actor::_serialize(RecordWriter& record) const {
    record.write("x", x);
    record.write("y", y);
    record.write("z", z);
    record.write("hp", hp);
    record.write("age", age);
    record.write("maxHp", maxHp);
    record.write("armed", armed);
}

void Actor::deserialize(const RecordReader& record) {
    x = record.real("x");
    y = record.real("y");
    z = record.real("z");
    maxHp = record.real("maxHp");
    // Has maxHp as its upper bound, so that has to be read first.
    hp = record.real("hp", 0, maxHp);
    age = record.real("age");
    armed = record.flag("armed");
    LoadError::unless(maxHp > 0, "an actor can have no health");
}

void Actor::moveTo(Point place) {
    x = place.x;
    y = place.y;
}
