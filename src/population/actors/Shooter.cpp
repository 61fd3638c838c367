/*
 * Runs a weapon through a cycle of waiting, shooting and reloading, with one cooldown serving both
 * the shot and the reload. The owner calls scan to choose a target and update to measure its
 * distance and advance the cycle. A scan does not measure the range, so targetInRange goes by the
 * old distance until the next update.
 */
#include "population/actors/Shooter.h"

#include "display/geometry/Math.h"
#include "effects/ParticleManager.h"
#include "effects/SoundManager.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"

// The distance starts just beyond the range, say 26 against 25 for a range of 5, so nothing counts
// as in range before it is measured. Members read by later initialisers must stay declared ahead
// of them.
Shooter::Shooter(const Weapon& weapon)
    : _damage(weapon.damage), _shootDuration(weapon.shootDuration), _reloadDuration(weapon.reloadDuration),
      _scanDelay(weapon.scanDelay), _rangeSquared(square(weapon.range)), _sfx(weapon.sfx),
      _scanCooldown(_scanDelay), _shootCooldown(_reloadDuration), _distanceSquared(_rangeSquared + 1) {}

void Shooter::update(Point source, double delta, bool canShoot) {
    _source = source;
    _scanCooldown -= delta;
    if (!_target)
        return;

    _distanceSquared = getDistanceSquared(*_target);
    _shootCooldown -= delta;
    if (_shootCooldown > 0 || _damage <= 0)
        return;

    // Range and canShoot matter only at the start. With a shot of 0.5 and a reload of 2, hits come
    // about 2.5 apart.
    if (_shooting)
        endShooting();
    else if (canShoot && readyToShoot())
        startShooting();
}

void Shooter::reset() {
    _target = nullptr;
    _shooting = false;
    _shootCooldown = _reloadDuration;
}

void Shooter::_serialize(RecordWriter& record) const {
    record.write("target", _target);
    record.write("scanCooldown", _scanCooldown);
    record.write("shootCooldown", _shootCooldown);
    record.write("damage", _damage);
    record.write("shootDuration", _shootDuration);
    record.write("reloadDuration", _reloadDuration);
    record.write("scanDelay", _scanDelay);
    record.write("shooting", _shooting);
    record.write("sourceX", _source.x);
    record.write("sourceY", _source.y);
    record.write("distanceSquared", _distanceSquared);
    record.write("rangeSquared", _rangeSquared);
    record.write("sfx", _sfx);
}

void Shooter::deserialize(const RecordReader& record) {
    _target = record.fetchOptional<Actor>("target");
    _scanCooldown = record.real("scanCooldown");
    _shootCooldown = record.real("shootCooldown");
    _damage = record.real("damage");
    _shootDuration = record.real("shootDuration");
    _reloadDuration = record.real("reloadDuration");
    _scanDelay = record.real("scanDelay");
    _shooting = record.flag("shooting");
    _source = {record.real("sourceX"), record.real("sourceY")};
    _distanceSquared = record.real("distanceSquared", 0, square(RecordReader::LIMIT));
    _rangeSquared = record.real("rangeSquared");
    _sfx = record.getEnum<Sfx>("sfx");
}

void Shooter::startShooting() {
    _shootCooldown = _shootDuration;
    _shooting = true;
    SoundManager::playPositional(_sfx, *_target);
}

void Shooter::endShooting() {
    _target->takeDamage(_damage);
    _shooting = false;
    _shootCooldown = _reloadDuration;
    // Needs the target's position, so it comes before a dead target is let go.
    ParticleManager::explode(ParticleType::explosion, _target->x, _target->y, _target->z);
    if (!_target->isAlive())
        _target = nullptr;
}
