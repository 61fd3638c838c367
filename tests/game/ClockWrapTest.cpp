/*
 * Carries the code that measures time across the point where the millisecond clock turns negative:
 * tweens, frame lengths, taps, cached path lengths and the wait for a login. Each of them
 * subtracts two clock readings, and the difference must stay right when the later reading is the
 * smaller number. The fixture sets the clock just before that point, and every test then steps
 * over it.
 */
#include "display/Lib.h"
#include "display/Sprite.h"
#include "display/tween/Tweens.h"
#include "population/pathfinding/Pathfinder.h"
#include "station/grid/Grid.h"
#include "station/grid/GridManager.h"
#include "support/FakeAchievements.h"
#include "support/Runtime.h"
#include "util/Timestep.h"
#include "view/Touch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// The millisecond clock wraps round to negative numbers after 24.8 days, which a game left open on a tablet
// can reach. Each test starts one second short of that.
class ClockWrapTest : public testing::Test {
protected:
    ClockWrapTest() {
        // Stops 999 below the largest int, so the 1000 milliseconds of the first second end
        // exactly one past it.
        runtime.machine.clock().advance(std::numeric_limits<int>::max() - 999.0);
        // Uses up the huge jump while there are no tweens yet, so it cannot count toward those of
        // a test.
        Tweens::update();
    }

    Runtime runtime;
};

TEST_F(ClockWrapTest, TweensAndTimersRunOnAndEndOnTime) {
    Sprite sprite;
    bool rang = false;
    Tweens::to(sprite, 2, {{Sprite::X, 100}}).ease(Easing::quadIn);
    Tweens::timer(sprite, 1.5).onComplete([&] { rang = true; });

    runtime.advance(1);
    EXPECT_LT(Lib::getTimer(), 0);
    // Half of the two seconds has passed, and quadIn gives 0.25 of the way to 100.
    EXPECT_DOUBLE_EQ(sprite.x(), 25);
    runtime.advance(0.5);
    EXPECT_TRUE(rang);
    runtime.advance(0.5);
    EXPECT_EQ(sprite.x(), 100);
}

TEST_F(ClockWrapTest, EveryFrameLastsAsLongAsItDid) {
    Timestep timestep;
    timestep.tick();
    double shortest = timestep.realtimeDelta();
    // 120 frames of a sixtieth last two seconds, so the wrap falls about halfway through.
    for (int frame = 0; frame < 120; ++frame) {
        runtime.advance(1 / 60.0);
        timestep.tick();
        shortest = std::min(shortest, timestep.realtimeDelta());
    }
    // A normal frame counts as about 1, and a difference spoiled by the wrap would show up as a
    // far smaller value.
    EXPECT_GT(shortest, 0.9);
}

TEST_F(ClockWrapTest, ATapThatSpansTheWrapIsStillQuick) {
    // Leaves 50 milliseconds before the wrap, so the touch begins on one side and is measured on
    // the other.
    runtime.advance(0.95);
    Touch touch;
    touch.activate({10, 10}, 0);
    runtime.advance(0.1);
    EXPECT_EQ(touch.downTime(), 100);
    EXPECT_TRUE(touch.isClick());
    runtime.advance(0.1);
    // After 200 milliseconds the touch is too long for a click, while 100 was still short enough.
    EXPECT_FALSE(touch.isClick());
}

TEST_F(ClockWrapTest, StaleLengthsArePurgedAfterTheWrap) {
    Grid grid;
    for (int x = 0; x < 300; ++x) {
        grid.set({x, 0}, std::make_shared<Cell>(CellType::floor));
        grid.get({x, 0})->constructed = true;
    }
    GridManager::mergeAndMarkDoors(grid);
    Pathfinder paths{grid};
    // Fills the cache with 257 lengths from one end of the corridor, all measured before the wrap.
    for (int x = 0; x < 257; ++x)
        paths.measure(*grid.get({0, 0}), *grid.get({x, 0}));

    runtime.advance(31);
    // This measurement sets off the purge. The long entries are 31 seconds old by then, so the
    // short new one alone determines the maximum.
    paths.measure(*grid.get({298, 0}), *grid.get({299, 0}));
    EXPECT_EQ(paths.maxDistance(), 2);
    EXPECT_TRUE(runtime.machine.host().logged("removed 257 stale entries"));
}

// A refusal that takes a second is the player's; a quicker one means that the device has no service.
TEST_F(ClockWrapTest, TheServiceIsGivenItsTimeToAnswer) {
    FakeAchievements service;
    GameCenter::onReset();
    GameCenter::reportAchievement("first");
    // The answer comes after the wrap, so the 1500 in the log must be computed across it.
    runtime.advance(1.5);
    service.answerLogin(false);
    EXPECT_TRUE(runtime.machine.host().logged("Game Center connected: false took: 1500"));
    EXPECT_FALSE(runtime.machine.host().logged("probably disabled"));
}

} // namespace
