/*
 * Fixes the arithmetic of points, rectangles and rounding with small worked cases, above all at
 * the edges: zero lengths, empty rectangles, touching sides and numbers that no int can hold.
 */
#include "display/geometry/Math.h"
#include "display/geometry/Rectangle.h"

#include <gtest/gtest.h>

namespace {

constexpr Rectangle BOX{0, 0, 10, 10};

TEST(GeometryTest, PointsScaleAndBlend) {
    Point up{0, 2};
    Point origin;
    up.normalize(5);
    // A zero vector has no direction, so it stays zero.
    origin.normalize(5);
    EXPECT_EQ(up, (Point{0, 5}));
    EXPECT_EQ(origin, Point());
    // The share belongs to the first point: 0.25 of 10 is 2.5, and 0.75 of 4 is 3.
    EXPECT_EQ(Point::interpolate({10, 0}, {0, 4}, 0.25), (Point{2.5, 3}));
    EXPECT_EQ(Point::distance({1, 1}, {4, 5}), 5);
}

TEST(GeometryTest, RectanglesMeetAndContainEachOther) {
    // Touching sides do not overlap. An empty rectangle is contained when it lies inside, but not
    // at the corner, and its position still stretches the union.
    const struct {
        Rectangle other;
        bool contained;
        Rectangle overlap, both;
    } cases[] = {{BOX, true, BOX, BOX},
                 {{-2, 4, 5, 9}, false, {0, 4, 3, 6}, {-2, 0, 12, 13}},
                 {{10, 0, 5, 5}, false, {}, {0, 0, 15, 10}},
                 {{0, 0, 0, 0}, false, {}, BOX},
                 {{1, 1, 0, 0}, true, {}, BOX},
                 {{20, 20, 0, 0}, false, {}, {0, 0, 20, 20}}};
    for (const auto& [other, contained, overlap, both] : cases) {
        SCOPED_TRACE(other.toString());
        EXPECT_EQ(BOX.containsRect(other), contained);
        EXPECT_EQ(BOX.intersection(other), overlap);
        EXPECT_EQ(BOX.unionWith(other), both);
    }
    // The near edges belong to the box, the far ones do not.
    EXPECT_TRUE(BOX.contains(0, 0));
    EXPECT_FALSE(BOX.contains(10, 5));
    EXPECT_FALSE(BOX.contains(5, 10));
}

TEST(GeometryTest, MovingAnEdgeLeavesTheOppositeOne) {
    Rectangle box = BOX;
    box.setLeft(2);
    box.setTop(3);
    EXPECT_EQ(box, (Rectangle{2, 3, 8, 7}));
    // Moves the box without resizing it; inflating then adds to both sides, so the width goes from
    // 8 to 10.
    box.setTopLeft({5, 5});
    box.inflate(1, 0.5);
    EXPECT_EQ(box.toString(), "(x=4, y=4.5, width=10, height=8)");
}

// Growing edge by edge keeps the sums that a union would round differently: here the far edges.
TEST(GeometryTest, ExtendingBoundsMovesTheNearEdgesFirst) {
    Rectangle box{0.3, 0.7, 0.1, 0.1};
    box.extendBounds({0.1, 0.2, 0.1, 0.1});
    EXPECT_EQ(box, (Rectangle{0.1, 0.2, 0.3, 0.6}));
    // This time only the far edges move, to 3 and 4.
    box.extendBounds({2, 3, 1, 1});
    EXPECT_EQ(box, (Rectangle{0.1, 0.2, 2.9, 3.8}));
}

TEST(GeometryTest, AnyRealBecomesAnInteger) {
    // Halves round upward, also below zero.
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(2.5), 3);
    EXPECT_EQ(floorToInt(-0.1), -1);
    EXPECT_EQ(truncateToInt(-0.9), 0);
    // Values out of range stop at the limit, and NaN becomes 0.
    EXPECT_EQ(truncateToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(truncateToInt(std::nan("")), 0);
}

} // namespace
