#pragma once

#include "effects/Sfx.h"
#include "population/actors/Actor.h"

#include <vector>

// How a weapon fires. Times are in game seconds, and the range in cells.
struct Weapon {
    double damage = 0;
    double shootDuration = 0;
    double reloadDuration = 0;
    double scanDelay = 0;
    double range = 0;
    Sfx sfx = Sfx::flyer_fire;
};

// Aims and fires for a minion or an enemy. It picks the nearest target however far off, fires once that is
// in range, and a shot that has started always lands. Without damage it only tracks.
class Shooter final : public Serializable {
public:
    explicit Shooter(const Weapon& weapon);
    explicit Shooter(Blank) {}

    void update(Point source, double delta, bool canShoot = true);

    // Drops the target and any shot that is under way.
    void reset();

    // The unarmed seem nearer than they are. Of two that seem equally near, the earlier is chosen.
    template <class Kind>
    void scan(const std::vector<Kind*>& targets) {
        double best = FARTHEST_SCORE;
        _target = nullptr;
        for (Actor* actor : targets) {
            const double score = getDistanceSquared(*actor) - (actor->armed ? 0 : UNARMED_BONUS);
            if (actor->isAlive() && score < best) {
                best = score;
                _target = actor;
            }
        }
        _scanCooldown = _scanDelay;
    }

    // Null when there is none. It may have died since it was chosen.
    const Actor* target() const { return _target; }
    bool targetInRange() const { return _target && _distanceSquared < _rangeSquared; }
    bool readyToShoot() const { return targetInRange() && _shootCooldown <= 0; }
    bool readyToScan() const { return !_shooting && _scanCooldown <= 0; }
    bool shooting() const { return _shooting && _target && _target->isAlive(); }

    // From 0 at the start of a shot to 1 as it lands.
    double shotProgress() const { return _shootDuration > 0 ? 1 - _shootCooldown / _shootDuration : 1; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

private:
    // Scores are squared distances.
    static constexpr double FARTHEST_SCORE = 10'000'000;
    static constexpr double UNARMED_BONUS = 4;

    double getDistanceSquared(const Actor& actor) const {
        const Point way = _source - actor.position();
        return way.x * way.x + way.y * way.y;
    }

    void startShooting();
    void endShooting();

    double _damage = 0;
    double _shootDuration = 0;
    double _reloadDuration = 0;
    double _scanDelay = 0;
    double _rangeSquared = 0;
    Sfx _sfx = Sfx::flyer_fire;

    Actor* _target = nullptr;
    double _scanCooldown = 0;

    // What is left of the shot, or of the reload. It only runs while there is a target.
    double _shootCooldown = 0;
    bool _shooting = false;
    Point _source;
    double _distanceSquared = 0;
};
