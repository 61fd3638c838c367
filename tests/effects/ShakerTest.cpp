/*
 * Shakes a sprite by moving its position, either with a push that springs back and dies away or
 * with random kicks for a set time. The spring belongs to one Shaker, while the kicking time is
 * shared by all of them.
 */
#include "effects/Shaker.h"

#include "display/Sprite.h"
#include "support/Runtime.h"

#include <gtest/gtest.h>

namespace {

class ShakerTest : public testing::Test, protected Runtime {
protected:
    Sprite view;
    Shaker shaker{view};
};

TEST_F(ShakerTest, RingsDownInWholeUnitsRoundedTowardRest) {
    shaker.shake(10, -10);
    for (const double expected : {8, 12, 14, 12, 8}) {
        shaker.update(1);
        EXPECT_EQ(view.x(), expected);
        // Equal and opposite pushes must mirror each other, which holds because fractions are cut
        // toward zero on both sides.
        EXPECT_EQ(view.y(), -expected);
    }
    for (int frame = 0; frame < 60; ++frame)
        shaker.update(3);
    EXPECT_EQ(view.x(), 0);
}

TEST_F(ShakerTest, KicksForAsLongAsWasLastAsked) {
    Random dice = machine.random();
    Shaker::shakeDuration(250);
    // The later, shorter request replaces the 250. Updates of 2 use up 5 in three steps, hence
    // three kicks.
    Shaker::shakeDuration(5);

    double farthest = 0;
    for (int frame = 0; frame < 50; ++frame) {
        shaker.update(2);
        farthest = std::max(farthest, Point{view.x(), view.y()}.length());
    }
    EXPECT_GT(farthest, 1);

    // Each kick takes one random number.
    for (int kick = 0; kick < 3; ++kick)
        dice.next();
    EXPECT_EQ(machine.random().next(), dice.next());
}

TEST_F(ShakerTest, AShakeUnderWayOutlivesItsShaker) {
    Shaker::shakeDuration(5);
    Sprite otherView;
    Shaker other{otherView};
    // This Shaker was made after the request and still kicks, because the remaining time is not
    // stored per object.
    other.update(1);
    EXPECT_GT((Point{otherView.x(), otherView.y()}.length()), 0);
}

} // namespace
