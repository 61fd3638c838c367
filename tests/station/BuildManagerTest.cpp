/*
 * Places, turns, sells and selects rooms through the build manager and compares the station, the
 * stock, the shape queue and the sounds played. Most placements go through placeBar(), which
 * previews a bar with barFits(), builds it and returns the newest room, so later steps can lean on
 * known cells. The bar is four cells tall, which lets a position be read as a span: a top at -5
 * reaches down to -2. After each test the whole station is searched for faults as well.
 */
#include "population/actors/InstaBuilder.h"
#include "station/grid/GridManager.h"
#include "support/Soundness.h"
#include "support/StationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuildManagerTest : public testing::Test, public StationFixture {
protected:
    void TearDown() override { EXPECT_THAT(findFaults(station()), IsEmpty()); }

    // Removal works on the selection, so the room is selected first. A null room clears the
    // selection, which is the case of selling nothing.
    void sell(Room* room) {
        build.setSelected(room);
        build.removeRoom();
    }

    // The next room, but in the shape of an upright bar with its top at the position.
    bool barFits(CellType type, CellPos top) {
        constexpr int BAR = 5;
        // Needs a living crew, since room() stays null without one and is dereferenced below.
        build.showRoom(type);
        build.room()->clear();
        // Without an offset the bar's cells keep the positions of their shape, and the move below
        // alone decides where they lie.
        build.room()->offset = {};
        build.room()->merge(*RoomQueue::getRoomShape(BAR));
        // The type is set after the merge so that it reaches the cells that the shape brought in.
        build.room()->setType(type);
        // The move comes last because it is the finished bar that canBuild() has to judge.
        build.moveRoom(top);
        return build.canBuild();
    }

    Room& placeBar(CellType type, CellPos top) {
        // A bar that does not fit is reported but does not stop the test, and the room returned is
        // then whichever was last in the list.
        EXPECT_TRUE(barFits(type, top));
        build.buildRoom();
        // Brings the cells in weapon range up to date with the new room before another bar is
        // judged.
        station().refreshWeaponRangeCells();
        return *station().rooms.back();
    }
};

TEST_F(BuildManagerTest, APlacementNeedsFreeCellsADoorAndWhatItsTypeAsksFor) {
    // A corridor up from the doorstep at -1,-1 to below the field at -1,-6, and two on past the field.
    placeBar(CellType::floor, {-1, -5});
    // Spans -8 to -5 and so touches the first bar, which spans -5 to -2, at the height of -5. The
    // next corridor and the weapons room join on in the same way.
    placeBar(CellType::floor, {0, -8});
    placeBar(CellType::floor, {1, -11});
    placeBar(CellType::weapon, {2, -14});

    // The cases are previewed but not built, so they do not affect one another. For the last two,
    // the weapons room above spans -14 to -11: a top at -9 is two cells from it and a top at -8 is
    // three, and both touch the corridor at x = 1, so the distance alone decides.
    const struct {
        const char* what;
        CellType type;
        CellPos top;
        bool fits;
    } cases[] = {
        {"beside a corridor", CellType::reactor, {-2, -5}, true},
        {"over a corridor", CellType::reactor, {0, -6}, false},
        {"over a field", CellType::floor, {-1, -9}, false},
        {"in empty space", CellType::floor, {8, 5}, false},
        {"beside the core alone", CellType::floor, {-3, -1}, false},
        {"beside another room alone", CellType::garden, {3, -14}, false},
        {"beside a derelict corridor alone", CellType::floor, {-12, -11}, false},
        {"an extractor by field and corridor", CellType::harvester, {-2, -7}, true},
        {"an extractor by the corridor alone", CellType::harvester, {-2, -5}, false},
        {"an extractor by the field alone", CellType::harvester, {-2, -9}, false},
        {"weapons two from weapons", CellType::weapon, {2, -9}, false},
        {"weapons three from weapons", CellType::weapon, {2, -8}, true},
    };
    for (const auto& [what, type, top, fits] : cases)
        EXPECT_EQ(barFits(type, top), fits) << what;
}

TEST_F(BuildManagerTest, ARoomGetsOneDoorACorridorEveryLinkAndAFieldNone) {
    placeBar(CellType::floor, {-1, -5});
    // Spans -7 to -4, so it touches the field at -1,-6 and the corridor at both -1,-5 and -1,-4.
    // The upper of these two becomes its doorstep, and the lower gets no link.
    const Room& extractor = placeBar(CellType::harvester, {-2, -7});
    const Room& corridor = placeBar(CellType::floor, {0, -5});

    EXPECT_EQ(extractor.entrance->getPosition(), (CellPos{-2, -5}));
    EXPECT_EQ(extractor.doorstep, station().get({-1, -5}));
    EXPECT_FALSE(station().get({-2, -4})->links[Cell::E]);
    EXPECT_FALSE(station().get({-1, -6})->hasLinks());
    // The two corridors lie side by side from -5 to -2, and they are joined along their whole
    // length rather than by one door.
    for (const auto& cell : corridor.cellsOrdered())
        EXPECT_TRUE(cell->links[Cell::W]);
}

TEST_F(BuildManagerTest, APendingRoomTurnsAboutItsCentreWithHalvesRoundedUpward) {
    Grid pair;
    pair.set({-1, 0}, std::make_shared<Cell>(CellType::floor));
    pair.set({0, 0}, std::make_shared<Cell>(CellType::floor));
    GridManager::mergeAndMarkDoors(pair);
    // The centre lies at x = -0.5, which rounds up to 0, so the pair turns about (0, 0) and its
    // left cell goes from (-1, 0) to (0, -1), above the other.
    pair.calcCenter();
    pair.offset = {5, 5};

    pair.rotate();
    EXPECT_EQ(pair.offset, (CellPos{5, 5}));
    ASSERT_TRUE(pair.get({0, -1}) && pair.get({0, 0}));
    // The links turn along with the cells. The left cell was joined to the east; now its one link,
    // at the third place, leads down to (0, 0), and the other three sides may hold doors.
    EXPECT_THAT(pair.get({0, -1})->links, ElementsAre(false, false, true, false));
    EXPECT_THAT(pair.get({0, -1})->potentialDoors, ElementsAre(true, true, false, true));
}

TEST_F(BuildManagerTest, ARoomTurnedSinceItsPreviewIsJudgedAsItLiesNow) {
    ASSERT_TRUE(barFits(CellType::floor, {-1, -5}));
    // The preview said yes to the upright bar. Building has to judge the turned one again, or it
    // would go by that stale answer.
    build.rotateRoom();
    build.buildRoom();
    EXPECT_EQ(station().roomCount(), 0);
    EXPECT_EQ(timesPlayed("room_place_invalid"), 1);
}

TEST_F(BuildManagerTest, ASaleRefundsThreeQuartersAndSendsThoseInsideToTheCore) {
    settle();
    Room& reactor = finished.place(CellType::reactor);
    reactor.inventory->add(Resource::energy, 2);
    const Minion& engineer = hire(TaskType::reactor, reactor.entrance);
    // The stock is emptied so that the sale alone accounts for what it holds afterwards.
    stock().reset();

    sell(&reactor);
    // Two energy were lying in the reactor and come back in full; the other four are the refund.
    EXPECT_EQ(stock().get(Resource::energy), 2 + 4);
    EXPECT_EQ(stock().get(Resource::material), 1);
    EXPECT_EQ(engineer.currentCell, station().core->entrance);
    EXPECT_FALSE(engineer.task->active());
    EXPECT_EQ(build.selected(), nullptr);
    EXPECT_EQ(timesPlayed("room_sell"), 1);
}

TEST_F(BuildManagerTest, CancellingACorridorCancelsEverySiteBeyondItAndReturnsTheirDeliveries) {
    settle(0);
    stock().reset();
    Room& first = placeBar(CellType::floor, {-1, -5});
    placeBar(CellType::floor, {0, -8});
    // Spans -9 to -6 beside the second corridor, so its way to the core leads through both
    // corridors.
    placeBar(CellType::garden, {1, -9}).inventory->add(Resource::energy, 2);
    Room& built = placeBar(CellType::reactor, {-2, -5});
    // A completed room is no longer a site, so it stays although the corridor beside it goes.
    StationBuilder::complete(built);

    sell(&first);
    EXPECT_EQ(station().roomCount(), 1);
    EXPECT_EQ(station().rooms.back(), &built);
    EXPECT_EQ(stock().get(Resource::energy), 2);
    // One sound for each cancelled site: two corridors and the garden.
    EXPECT_EQ(timesPlayed("room_build_cancel"), 3);
}

TEST_F(BuildManagerTest, NothingIsRemovedForNoSelectionTheCoreOrAMonolith) {
    const std::vector<Room*> rooms = station().rooms;
    const std::vector<int> shapes = build.queue().shapes();
    // The cast gives the list one element type, which a bare nullptr would not.
    for (Room* room : {static_cast<Room*>(nullptr), rooms[0], rooms[1]})
        sell(room);
    EXPECT_EQ(station().rooms, rooms);
    EXPECT_EQ(build.queue().shapes(), shapes);
}

TEST_F(BuildManagerTest, AReturnedShapeComesThirdAndTheQueueNeverRunsShort) {
    RoomQueue queue;
    int withDuplicates = 0;
    for (int deal = 0; deal < 5000; ++deal) {
        queue.next();
        std::vector<int> sorted = queue.shapes();
        std::ranges::sort(sorted);
        // Counts the deals that hold a shape twice, so that the check after the loop can prove
        // that returning a shape was tried among duplicates too.
        withDuplicates += std::ranges::adjacent_find(sorted) != sorted.end() ? 1 : 0;
        queue.returnRoom(*queue.getRoom());
        ASSERT_EQ(queue.shapes().size(), 4u);
    }
    ASSERT_GT(withDuplicates, 0);

    queue.reset(false);
    std::vector<int> expected = queue.shapes();
    constexpr int SQUARE = 6;
    // Index 2 is the third place. The list grows by one and no other shape is pushed out.
    expected.insert(expected.begin() + 2, SQUARE);
    queue.returnRoom(*RoomQueue::getRoomShape(SQUARE));
    EXPECT_EQ(queue.shapes(), expected);
}

TEST_F(BuildManagerTest, OnceTheCrewIsGoneNothingCanBePlacedOrSelected) {
    settle();
    station().addMinion(std::make_unique<InstaBuilder>(station(), *station().core->doorstep));
    station().minions[0]->takeDamage(1);
    station().minions[1]->takeDamage(1);
    tick();
    // Both minions have to be gone first, or the null results below would say nothing about a lost
    // crew.
    ASSERT_FALSE(station().alive());

    build.showRoom(CellType::floor);
    build.setSelected(station().core);
    EXPECT_EQ(build.room(), nullptr);
    EXPECT_EQ(build.selected(), nullptr);
}

} // namespace
