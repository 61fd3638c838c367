#pragma once

#include "population/actors/Actor.h"
#include "population/actors/Shooter.h"

#include <memory>
#include <optional>

enum class EnemyType { scout, worm, pyramid };

template <>
inline constexpr std::size_t COUNT<EnemyType> = indexOf(EnemyType::pyramid) + 1;

// A flyer. It cannot slow down, so it sweeps past the minion that it is after and keeps turning back.
class Enemy : public Actor {
public:
    virtual void update(double delta);
    virtual void scan(const Station& station);

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

    const EnemyType type;

    // In cells per second.
    Point velocity;

    // Null for a pyramid.
    std::unique_ptr<Shooter> shooter;
    bool instantShot = false;

protected:
    struct Flight {
        double speedBase;
        double speedVariance;
        double altitude;
    };

    Enemy(EnemyType kind, Point place, const Flight& flight, const std::optional<Weapon>& weapon);
    explicit Enemy(EnemyType kind) : type(kind) {}

    // Bends the course toward a point, the more sharply the farther off it is.
    void steerToward(Point goal, double pull);

    // An altitude that rises and falls by a fifth.
    static double bob(double altitude, double phase);

    double _speed = 0;
};
