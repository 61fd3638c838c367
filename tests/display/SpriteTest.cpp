/*
 * Exercises the sprite tree: how transforms combine, when they take effect, who is attached to
 * whom, and how the pointer is mapped into a sprite. The fixture hangs a parent with one child
 * below the current root. Setters merely record a change, and drawing the tree brings the matrices
 * up to date, so most checks call draw() between a change and a conversion. The last test needs no
 * sprites and covers the two clocks.
 */
#include "display/Sprite.h"

#include "display/AppRenderer.h"
#include "display/Lib.h"
#include "display/Renderable.h"
#include "display/Stage.h"
#include "support/Runtime.h"

#include <gmock/gmock.h>

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

auto isAt(double x, double y) {
    return FieldsAre(DoubleNear(x, 1e-4), DoubleNear(y, 1e-4));
}

class SpriteTest : public testing::Test, protected Runtime {
protected:
    // Runtime is a base class and thus already running, so the current root exists by the time the
    // parent is added.
    SpriteTest() {
        Lib::current().addChild(parent);
        parent.addChild(child);
    }

    void draw() { AppRenderer::RenderSprite(parent); }

    Sprite parent;
    Renderable child;
};

TEST_F(SpriteTest, ScalesThenTurnsThenMovesAsOfTheLastDrawnFrame) {
    child.setX(10);
    child.setRotation(90);
    child.setScaleX(2);
    draw();
    // The point 1, 0 is scaled to 2, 0, turned by 90 degrees to 0, 2 and moved to 10, 2. Another
    // order of the steps would end elsewhere.
    EXPECT_THAT(child.localToGlobal({1, 0}), isAt(10, 2));

    parent.setPosition(100, 200);
    parent.setScale(3, -1);
    EXPECT_THAT(child.localToGlobal({1, 0}), isAt(10, 2));
    draw();
    // The parent's scale and position come on top: 10 * 3 + 100 = 130 and 2 * -1 + 200 = 198.
    EXPECT_THAT(child.localToGlobal({1, 0}), isAt(130, 198));
    EXPECT_THAT(child.globalToLocal({130, 198}), isAt(1, 0));
}

TEST_F(SpriteTest, CatchesUpWithWhatHappenedWhileItWasHiddenOrElsewhere) {
    draw();
    child.visible = false;
    parent.setX(5);
    draw();
    child.visible = true;
    draw();
    EXPECT_THAT(child.localToGlobal({}), isAt(5, 0));

    // The child itself has not changed, yet it must drop the old parent's offset of 5 and take on
    // the new one's 7.
    Sprite other;
    other.setY(7);
    parent.removeChild(child);
    other.addChild(child);
    AppRenderer::RenderSprite(other);
    EXPECT_THAT(child.localToGlobal({}), isAt(0, 7));

    // A fresh renderer must still pass later moves of the sprite on to children that were attached
    // before the swap.
    other.replaceRenderer<Renderer>(other);
    other.setY(9);
    AppRenderer::RenderSprite(other);
    EXPECT_THAT(child.localToGlobal({}), isAt(0, 9));
}

TEST_F(SpriteTest, LeavesTheTreeWhenRemovedOrDestroyed) {
    Sprite leaf;
    {
        Sprite branch;
        parent.addChild(branch);
        branch.addChild(leaf);
        EXPECT_THAT(parent.children(), ElementsAre(&child, &branch));
        EXPECT_EQ(leaf.stage(), &Lib::stage());
    }
    // Destroying the branch detaches its child without destroying it, and also removes the branch
    // from its own parent.
    EXPECT_EQ(leaf.parent(), nullptr);
    EXPECT_EQ(leaf.stage(), nullptr);
    EXPECT_EQ(parent.getChildAt(1), nullptr);
    EXPECT_EQ(parent.getChildAt(-1), nullptr);

    parent.addChild(leaf);
    EXPECT_EQ(&parent.removeChildAt(0), &child);
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_THAT(parent.children(), ElementsAre(&leaf));
}

TEST_F(SpriteTest, OffTheStageItKeepsThePointersLastPlace) {
    parent.setX(10);
    draw();
    Lib::stage().pointer = {25, 0};
    // 25 on the stage less the parent's 10 gives 15. Once off the stage, the sprite goes on
    // reporting this value.
    EXPECT_EQ(child.mouseX(), 15);

    Lib::current().removeChild(parent);
    Lib::stage().pointer = {90, 0};
    EXPECT_EQ(child.mouseX(), 15);
}

TEST_F(SpriteTest, IsHitStrictlyInsideItsClickBoxAndNeverWhenFlat) {
    const auto isHitAt = [&](Point pointer) {
        draw();
        Lib::stage().pointer = pointer;
        return child.isUnderPointer();
    };
    child.setPosition(100, 100);
    EXPECT_FALSE(isHitAt({100, 100}));

    child.setClickBox({-10, -5, 20, 10});
    EXPECT_TRUE(isHitAt({109, 96}));
    // The box spans 90 to 110 across and 95 to 105 down, and a point on any of its four edges
    // counts as outside.
    for (const Point edge : {Point{90, 100}, {110, 100}, {100, 95}, {100, 105}})
        EXPECT_FALSE(isHitAt(edge)) << edge.x << ", " << edge.y;

    // A scale of 0 squashes the box onto a line, and its matrix has no inverse to map the pointer
    // back with.
    parent.setScaleY(0);
    EXPECT_FALSE(isHitAt({100, 0}));
    EXPECT_FALSE(isHitAt({100, 100}));
}

TEST(LibTest, TheGamesClockStandsStillUntilItIsStarted) {
    TestPlatform machine;
    machine.clock().advance(5000);
    Lib::init();
    machine.clock().advance(300);
    // The whole-number clock waits at 0 while the other one already runs from init(), which leaves
    // out the 5000 before it. startTimer() sets both back to zero, so the 300 is gone as well.
    EXPECT_EQ(Lib::getTimer(), 0);
    EXPECT_EQ(Lib::getTimerFloat(), 300);

    Lib::startTimer();
    machine.clock().advance(20);
    EXPECT_EQ(Lib::getTimer(), 20);
    EXPECT_EQ(Lib::getTimerFloat(), 20);
    Lib::shutdown();
}

} // namespace
