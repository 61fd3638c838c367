#pragma once

#include "display/geometry/Point.h"
#include "station/persistence/Serializable.h"

// Anything that moves and can be shot. It is placed in cells, a cell's centre being at its whole coordinates,
// and its altitude is in world units.
class Actor : public Serializable {
public:
    void takeDamage(double damage);
    void heal(double amount);
    bool isAlive() const { return hp > 0; }

    Point position() const { return {x, y}; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

    double x = 0;
    double y = 0;
    double z = 0;
    double hp = 1;
    double maxHp = 1;
    bool armed = false;
    double age = 0;

    // Set to 1 by every hit. An enemy lets it fall again, and flickers while it is above 0.
    double wasDamaged = 0;

protected:
    Actor() = default;

    void moveTo(Point place);
};
