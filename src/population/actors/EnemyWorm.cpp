/*
 * Draws the worm as a tapering strip of triangles along the path it has flown. An update moves it
 * and at intervals shifts the trail back by one segment; updateGraphics then puts the present
 * place in front and turns the trail into points for body and shadow. Point 0 is the nose, and
 * segment i has points 2i + 1 and 2i + 2, a layout that glitch relies on too.
 */
#include "population/actors/EnemyWorm.h"

#include "platform/Random.h"
#include "util/Projection.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// In cells, in seconds between segments, and in world units.
constexpr double NOSE_L = 0.25;
constexpr double HEAD_HALF_WIDTH = 0.2;
constexpr double COOLDOWN = 0.13;
constexpr double GLITCH_AMOUNT = 10;

Weapon sting() {
    return {.damage = Settings::ENEMY_WORM_DAMAGE,
            .shootDuration = Settings::ENEMY_WORM_SHOOT_DURATION,
            .reloadDuration = Settings::ENEMY_WORM_RELOAD_DURATION,
            .scanDelay = Settings::ENEMY_SCAN_DELAY,
            .range = Settings::ENEMY_RANGE};
}

} // namespace

EnemyWorm::EnemyWorm(Point place)
    : Enemy(EnemyType::worm, place,
            {Settings::ENEMY_WORM_MOVE_SPEED, Settings::ENEMY_WORM_MOVE_SPEED_VARIANCE,
             Settings::ENEMY_WORM_ALTITUDE},
            sting()) {
    initTrail();
}

void EnemyWorm::update(double delta) {
    Enemy::update(delta);
    _trailCooldown -= delta;
    if (_trailCooldown <= 0) {
        _trailCooldown = COOLDOWN;
        // The last segment comes to the front with its old place, which updateGraphics must
        // overwrite before the next shift, or it would travel down the body again.
        std::rotate(_trail.begin(), _trail.end() - 1, _trail.end());
    }
}

void EnemyWorm::updateGraphics(const Projection& projection) {
    const Point flown = position() - _trail[1].position;
    // With x and y swapped, the sine gives x and the cosine y. The angle also copes with no
    // movement: atan2(0, 0) is 0, so the worm faces along y and nothing is divided by a zero
    // length.
    const double heading = std::atan2(flown.x, flown.y);
    const Point ahead{std::sin(heading), std::cos(heading)};
    _trail[0] = {position(), {-ahead.y, ahead.x}};

    setPoint(0, projection.toCanvas(position() + ahead * NOSE_L));
    for (std::size_t i = 0; i < TRAIL_L; ++i) {
        const Segment& segment = _trail[i];
        const Point toEdge = segment.side * ((1 - static_cast<double>(i) / TRAIL_L) * HEAD_HALF_WIDTH);
        setPoint(2 * i + 1, projection.toCanvas(segment.position + toEdge));
        setPoint(2 * i + 2, projection.toCanvas(segment.position - toEdge));
    }

    if (wasDamaged > 0)
        glitch();
}

// The nose shakes first, and then the segments from the tail up to the head.
void EnemyWorm::glitch() {
    const auto shake = [this](std::size_t index) {
        // With wasDamaged at 0.5, a draw of 0.9 shifts a coordinate by 0.5 * 0.4 * 10 = 2. The
        // shadow's points are left steady.
        _verts[index] += wasDamaged * (randomUnit() - 0.5) * GLITCH_AMOUNT;
    };
    shake(0);
    shake(1);
    for (std::size_t i = TRAIL_L; i-- > 0;)
        for (std::size_t index = 4 * i + 2; index < 4 * i + 6; ++index)
            shake(index);
}

void EnemyWorm::deserialize(const RecordReader& record) {
    Enemy::deserialize(record);
    // The trail is not saved, so it is laid out anew around the position just read.
    initTrail();
}

const Vector<int>& EnemyWorm::indices() {
    static const Vector<int> triangles = [] {
        Vector<int> strip(3 * (POINTS - 2));
        for (std::size_t first = 0; first + 2 < POINTS; ++first) {
            // Every other triangle is listed the other way round, so that all of them face one way.
            const int point = static_cast<int>(first);
            const bool even = first % 2 == 0;
            // Triangle 0 is 0, 2, 1 and triangle 1 is 2, 3, 1.
            strip[3 * first] = even ? point : point + 1;
            strip[3 * first + 1] = point + 2;
            strip[3 * first + 2] = even ? point + 1 : point;
        }
        return strip;
    }();
    return triangles;
}

void EnemyWorm::initTrail() {
    // All segments start in one spot and without width, so the body grows out as the worm flies.
    _trail.fill({position(), {}});
    _trailCooldown = 0;
}

void EnemyWorm::setPoint(std::size_t index, Point onFloor) {
    _verts[2 * index] = _shadowverts[2 * index] = onFloor.x;
    _verts[2 * index + 1] = onFloor.y - z;
    _shadowverts[2 * index + 1] = onFloor.y;
}
