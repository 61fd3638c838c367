#pragma once

#include "population/actors/Enemy.h"

// The harmless first wave. It never fires, but once it has come near a minion it pings for good.
class EnemyScout final : public Enemy {
public:
    explicit EnemyScout(Point place);
    explicit EnemyScout(Blank) : Enemy(EnemyType::scout) {}

    void update(double delta) override;

    // The picture of the ping to show, which is 0 between pings.
    int pingFrame() const;

    void _serialize(RecordWriter& record) const override;

private:
    double _frame = 0;
    bool _queuedSound = false;
};
