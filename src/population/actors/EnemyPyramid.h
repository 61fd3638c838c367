#pragma once

#include "population/actors/Enemy.h"

#include <optional>

class Cell;
class Room;

// Hovers over the nearest room that holds anything, until the amount changes. It takes nothing and has no
// weapon. No wave brings one: it only comes out of a save.
class EnemyPyramid final : public Enemy {
public:
    explicit EnemyPyramid(Point place);
    explicit EnemyPyramid(Blank) : Enemy(EnemyType::pyramid) {}

    void update(double delta) override;
    void scan(const Station& station) override;

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

private:
    struct Target {
        const Room* room;
        const Cell* cell;
        Resource resource;
        int resourceCount;
    };

    void clearTarget();
    double getDistance(const Cell& cell) const;

    std::optional<Target> _target;
    double _scanCooldown = 0;

    // It only bobs while it hovers.
    double _zTime = 0;
};
