/*
 * Checks the paths and path lengths that the pathfinder finds on small floors laid by layFloor. A
 * path is computed afresh, while a length is remembered for a time and may be out of date, so
 * tests move the clock of runtime to control which answer they get. Both count cells, including
 * the start and the target.
 */
#include "population/pathfinding/Pathfinder.h"
#include "platform/Random.h"
#include "station/grid/Grid.h"
#include "station/grid/GridManager.h"
#include "support/Runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PathfinderTest : public testing::Test {
protected:
    void layFloor(int width, int height) {
        for (int i = 0; i < width * height; ++i) {
            grid.set({i % width, i / width}, std::make_shared<Cell>(CellType::floor));
            grid.cellAt(i)->constructed = true;
        }
        GridManager::mergeAndMarkDoors(grid);
    }

    std::vector<CellPos> path(CellPos from, CellPos to) {
        // The bogus cell shows whether pathfind clears what it is given, as an unreachable target
        // must leave the vector empty.
        std::vector<CellPos> found{{99, 99}};
        paths.pathfind(*grid.get(from), *grid.get(to), found);
        return found;
    }

    int measure(CellPos from, CellPos to) { return paths.measure(*grid.get(from), *grid.get(to)); }

    Runtime runtime;
    Grid grid;
    Pathfinder paths{grid};
};

TEST_F(PathfinderTest, OfEquallyShortPathsTheLastOpenedIsTaken) {
    layFloor(2, 2);
    EXPECT_THAT(path({0, 0}, {1, 1}), ElementsAre(CellPos{0, 0}, CellPos{0, 1}, CellPos{1, 1}));
    EXPECT_THAT(path({1, 1}, {0, 0}), ElementsAre(CellPos{1, 1}, CellPos{1, 0}, CellPos{0, 0}));
}

TEST_F(PathfinderTest, ABuildingSiteCanBeEnteredAtItsEntranceAndAnyCellCanBeLeft) {
    layFloor(3, 1);
    grid.get({1, 0})->constructed = grid.get({2, 0})->constructed = false;
    grid.get({1, 0})->isEntrance = true;
    EXPECT_EQ(path({0, 0}, {1, 0}).size(), 2u);
    EXPECT_THAT(path({0, 0}, {2, 0}), IsEmpty());
    // Leaving needs no permission: the way out starts in the unfinished cell and passes the
    // entrance.
    EXPECT_EQ(path({2, 0}, {0, 0}).size(), 3u);
    EXPECT_EQ(path({2, 0}, {2, 0}).size(), 1u);
}

TEST_F(PathfinderTest, ALengthIsThatOfThePathEvenInAMazeWithOneWayLinks) {
    layFloor(12, 12);
    Random random(3);
    for (const auto& cell : grid.cellsOrdered()) {
        cell->walkable = random.next() > 0.1;
        // Links are dropped one direction at a time, so a way there may have no way back.
        for (bool& link : cell->links)
            link = link && random.next() > 0.2;
    }

    int unreachable = 0;
    for (int start = 0; start < grid.numCells(); start += 7) {
        // A remembered length also answers for the opposite direction, which is wrong with one-way
        // links. Letting 30 seconds pass drops what earlier starts have stored.
        runtime.advance(30);
        for (const auto& target : grid.cellsOrdered()) {
            const CellPos from = grid.cellAt(start)->getPosition();
            const auto length = std::ssize(path(from, target->getPosition()));
            ASSERT_EQ(measure(from, target->getPosition()), length == 0 ? -1 : length);
            unreachable += length == 0 ? 1 : 0;
        }
    }
    EXPECT_GT(unreachable, 0);
    EXPECT_GT(paths.maxDistance(), 12);
}

TEST_F(PathfinderTest, ALengthIsRememberedForHalfAMinuteButAPathIsAlwaysCurrent) {
    layFloor(3, 2);
    EXPECT_EQ(measure({0, 0}, {2, 0}), 3);
    grid.get({1, 0})->walkable = false;
    paths.invalidate();

    runtime.advance(29.5);
    // The detour through the second row has five cells. The length still says 3, even after
    // invalidate and with the ends swapped, until it is 30 seconds old.
    EXPECT_EQ(path({0, 0}, {2, 0}).size(), 5u);
    EXPECT_EQ(measure({2, 0}, {0, 0}), 3);
    runtime.advance(0.5);
    EXPECT_EQ(measure({2, 0}, {0, 0}), 5);
}

TEST_F(PathfinderTest, APurgeForgetsStaleLengthsAndWithThemTheLongest) {
    layFloor(300, 1);
    for (int x = 0; x < 256; ++x)
        measure({0, 0}, {x, 0});
    EXPECT_EQ(paths.maxDistance(), 256);

    runtime.advance(31);
    // This measurement sets off the purge of the 256 old lengths. Its own path of two cells is
    // then the longest one known.
    measure({298, 0}, {299, 0});
    EXPECT_EQ(paths.maxDistance(), 2);
    EXPECT_THAT(runtime.machine.host().lines,
                testing::IsSupersetOf({"purging distance cache", "removed 256 stale entries"}));
}

} // namespace
