/*
 * Checks how a map's pixels become cells and rooms, and how the links between neighbouring cells
 * are recorded and named. The map tests share one small map whose two coloured pixels come in a
 * different order by columns than by rows, so the order of reading shows in the result. The link
 * tests need no map and set up single cells by hand, then read the records that makeLinks()
 * returns and drop them by key.
 */
#include "station/grid/GridManager.h"
#include "station/Station.h"
#include "station/grid/LevelData.h"
#include "station/grid/ResourceCell.h"
#include "station/rooms/MonolithRoom.h"
#include "support/Runtime.h"
#include "util/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int MONOLITH = Resources::MAP_MONOLITH;
constexpr int EMPTY = Resources::MAP_EMPTY;

// Five by five, so pixel (x, y) is cell (x - 3, y - 3). A monolith's colour stands at pixels (3, 1) and
// (1, 3): row by row the first would come first, but column by column it is the second, numbered 1 × 5 + 3.
const std::vector<int> TWO_MONOLITHS{
    5,     5,                                //
    EMPTY, EMPTY,    EMPTY, EMPTY,    EMPTY, //
    EMPTY, EMPTY,    EMPTY, MONOLITH, EMPTY, //
    EMPTY, EMPTY,    EMPTY, EMPTY,    EMPTY, //
    EMPTY, MONOLITH, EMPTY, EMPTY,    EMPTY, //
    EMPTY, EMPTY,    EMPTY, EMPTY,    EMPTY, //
};
// Pixel (1, 3), at index 8 when counted down the columns.
constexpr CellPos FIRST_IN_COLUMNS{-2, 0};
// Pixel (3, 1), at index 3 × 5 + 1 = 16.
constexpr CellPos FIRST_IN_ROWS{0, -2};

// Keeps the order of cellsOrdered(), so a comparison with a list checks the order as well as the
// cells.
std::vector<CellPos> positionsIn(const Grid& grid) {
    std::vector<CellPos> positions;
    for (const auto& cell : grid.cellsOrdered())
        positions.push_back(cell->getPosition());
    return positions;
}

class GridManagerTest : public testing::Test {
protected:
    Runtime runtime;
    const LevelData map{TWO_MONOLITHS};
};

// With breakOnCell the result is the index after the pixel found, 8 + 1 = 9 or 16 + 1 = 17, and
// can be passed back as the start of the next search. A pass that does not stop early returns the
// size, 25. The start itself is included: from 8 the first pixel is found again, from 9 it is
// skipped.
TEST_F(GridManagerTest, AMapIsReadColumnByColumnAndCanStopAtTheFirstPixelOfAColour) {
    const struct {
        int color;
        int startIndex;
        bool breakOnCell;
        int returned;
        std::vector<CellPos> cells;
    } cases[] = {
        {MONOLITH, 0, false, 25, {FIRST_IN_COLUMNS, FIRST_IN_ROWS}},
        {MONOLITH, 0, true, 9, {FIRST_IN_COLUMNS}},
        {MONOLITH, 8, true, 9, {FIRST_IN_COLUMNS}},
        {MONOLITH, 9, true, 17, {FIRST_IN_ROWS}},
        {MONOLITH, 17, true, 25, {}},
        {Resources::MAP_CORE, 0, true, 25, {}},
    };
    for (const auto& [color, startIndex, breakOnCell, returned, cells] : cases) {
        SCOPED_TRACE(testing::Message() << "from " << startIndex << (breakOnCell ? ", stopping" : ""));
        Grid grid;
        EXPECT_EQ(GridManager::addCells(map, grid, color, CellType::floor, true, startIndex, breakOnCell),
                  returned);
        EXPECT_THAT(positionsIn(grid), ElementsAreArray(cells));
        for (const auto& cell : grid.cellsOrdered())
            EXPECT_TRUE(cell->constructed && cell->enemy);
    }
}

TEST_F(GridManagerTest, AMonolithStandsOnTheFirstPixelOfItsColourAlone) {
    Station station;
    GridManager::addMonolith(map, station, Upgrade::delaySpawn, MONOLITH);
    // No pixel has this colour, so the call adds no room, and the count below stays at one.
    GridManager::addMonolith(map, station, Upgrade::instantCrew, MONOLITH + 1);

    // Stops the test here if there is no room, because the next line indexes the list.
    ASSERT_EQ(station.rooms.size(), 1u);
    const auto& monolith = dynamic_cast<const MonolithRoom&>(*station.rooms[0]);
    EXPECT_EQ(monolith.upgrade, Upgrade::delaySpawn);
    EXPECT_THAT(positionsIn(monolith), ElementsAre(FIRST_IN_COLUMNS));
    EXPECT_EQ(monolith.entrance, station.get(FIRST_IN_COLUMNS));
    EXPECT_TRUE(monolith.constructed() && monolith.entrance->enemy);
    EXPECT_FALSE(monolith.entrance->walkable);
    // The second pixel of the same colour is left empty and does not become a cell of the station.
    EXPECT_EQ(station.get(FIRST_IN_ROWS), nullptr);
}

// With different x the order of the arguments does not matter. With equal x the second cell is
// written first, so (3, 1) with (3, 2) gives "3,2:3,1" and the reverse call gives "3,1:3,2".
// Whoever looks up a link between cells in one column has to pass them in the same order as when
// it was made.
TEST_F(GridManagerTest, APairOfCellsIsKeyedByItsPositionsWithTheSmallerXFirst) {
    const struct {
        CellPos one;
        CellPos two;
        const char* key;
    } cases[] = {
        {{2, 5}, {3, 5}, "2,5:3,5"}, {{3, 5}, {2, 5}, "2,5:3,5"}, {{3, 1}, {3, 2}, "3,2:3,1"},
        {{3, 2}, {3, 1}, "3,1:3,2"}, {{4, 0}, {3, 9}, "3,9:4,0"}, {{-1, -2}, {0, -2}, "-1,-2:0,-2"},
    };
    for (const auto& [one, two, key] : cases) {
        Cell first(CellType::floor);
        Cell second(CellType::floor);
        first.x = one.x;
        first.y = one.y;
        second.x = two.x;
        second.y = two.y;
        EXPECT_EQ(GridManager::getKey(first, second), key);
    }
}

TEST_F(GridManagerTest, AnExtractorsLinkToItsFieldCanBeDroppedByTheKeyOfItsCells) {
    Grid around;
    around.set({0, 0}, std::make_shared<Cell>(CellType::floor));
    around.set({2, 0}, std::make_shared<ResourceCell>());
    Grid block;
    block.set({1, 0}, std::make_shared<Cell>(CellType::harvester));
    // Marks the sides of the block on which a door may stand before the links are made from them.
    GridManager::mergeAndMarkDoors(block);

    LinkRecords links = GridManager::makeLinks(around, block);
    std::vector<const Cell*> reached;
    for (const LinkRecord& link : links)
        reached.push_back(link.two);
    // The extractor stands between the two, with the field to its east and the floor to its west.
    // Each record's second cell is the neighbour outside the block, and the field comes first.
    ASSERT_THAT(reached, ElementsAre(around.get({2, 0}), around.get({0, 0})));

    links.remove("1,0:2,0");
    // The size is settled before begin() is dereferenced below.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.begin()->two, around.get({0, 0}));
    // With the field's link gone, the one left is the link to the floor, and that can serve as the
    // entrance.
    EXPECT_TRUE(links.begin()->potentialEntrance);

    links.remove("0,0:1,0");
    EXPECT_THAT(links, IsEmpty());
}

} // namespace
