#pragma once

#include "display/geometry/Vector.h"
#include "population/actors/Enemy.h"

#include <array>

struct Projection;

// The attacker of every wave but the first: a ribbon that tapers along the path that its head has flown.
class EnemyWorm final : public Enemy {
public:
    explicit EnemyWorm(Point place);
    explicit EnemyWorm(Blank) : Enemy(EnemyType::worm) {}

    void update(double delta) override;

    // Brings the head up to date, and works out the body and its shadow for this view. Each is a triangle
    // strip: the nose, then the left and the right of every segment from the head back.
    void updateGraphics(const Projection& projection);
    const Vector<double>& verts() const { return _verts; }
    const Vector<double>& shadowverts() const { return _shadowverts; }

    // The triangles of either strip, three points to each, shared by every worm.
    static const Vector<int>& indices();

    void deserialize(const RecordReader& record) override;

private:
    static constexpr std::size_t TRAIL_L = 18;
    static constexpr std::size_t POINTS = 1 + 2 * TRAIL_L;

    struct Segment {
        Point position;

        // To its left, as it was headed while it was the head.
        Point side;
    };

    void initTrail();

    // Jitters the body, as much as the last hit still shows.
    void glitch();
    void setPoint(std::size_t index, Point onFloor);

    // The head first.
    std::array<Segment, TRAIL_L> _trail;
    double _trailCooldown = 0;
    Vector<double> _verts{2 * POINTS};
    Vector<double> _shadowverts{2 * POINTS};
};
