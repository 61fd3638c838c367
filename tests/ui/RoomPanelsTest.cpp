#include "population/actors/Minion.h"
#include "support/InterfaceFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr Point OPEN_SPACE{1000, 300};

class RoomPanelsTest : public testing::Test, public InterfaceFixture {
protected:
    RoomPanelsTest() { launchIntoPlay(); }

    void select(const Room& room) {
        tap(onStage(room.cellAt(0)->getPosition()));
        wait(0.2);
        ASSERT_EQ(build().selected(), &room);
    }

    void aim(CellType type) const { StationBuilder(build(), StationBuilder::Finish::byCrew).aim(type); }
};

TEST_F(RoomPanelsTest, EachSlotDescribesItsTypeAndGivesARoomOfIt) {
    for (const CellType type : BuildManager::cellTypes) {
        const std::string_view name = Settings::getRoomName(type);
        SCOPED_TRACE(name);
        press(middleOf(name));
        EXPECT_TRUE(mentions(Settings::getRoomDescription(type)));
        EXPECT_EQ(build().room(), nullptr);

        moveTo(OPEN_SPACE);
        lift();
        wait(0.2);
        ASSERT_NE(build().room(), nullptr);
        EXPECT_EQ(build().room()->type(), type);

        tap(middleOf("cancel"));
        wait(0.2);
        EXPECT_EQ(build().room(), nullptr);
        EXPECT_FALSE(shows("cancel") || shows("rotate room") || mentions(Settings::getRoomDescription(type)));
    }
}

TEST_F(RoomPanelsTest, APressRetypesThePendingRoomUnlessItFallsBetweenSlots) {
    constexpr Point BOUNDARY{340, 50};
    drag(BOUNDARY, OPEN_SPACE);
    EXPECT_EQ(build().room(), nullptr) << "no type has been chosen yet";

    drag(middleOf("kitchen"), OPEN_SPACE);
    ASSERT_NE(build().room(), nullptr);
    for (const auto& [place, type] : {std::pair{middleOf("reactor"), CellType::reactor},
                                      {BOUNDARY, CellType::reactor},
                                      {BOUNDARY + Point{1, 0}, CellType::harvester},
                                      {Point{100, 80}, CellType::floor}}) {
        tap(place);
        EXPECT_EQ(build().room()->type(), type) << "at " << place.x;
    }
}

TEST_F(RoomPanelsTest, ADeadStationGetsNoRoom) {
    station().core->age = 10;
    for (Minion* minion : station().minions)
        minion->takeDamage(100);
    runFrames(2);

    drag(middleOf("reactor"), OPEN_SPACE);
    EXPECT_EQ(build().room(), nullptr);
    EXPECT_EQ(timesPlayed("room_type_select"), 0);
}

TEST_F(RoomPanelsTest, APendingRoomIsRotatedAnywhereAndBuiltOnlyWhereItFits) {
    drag(middleOf("corridor"), OPEN_SPACE);
    wait(0.2);
    EXPECT_FALSE(shows("build room"));
    tap(middleOf("rotate room"));
    EXPECT_EQ(timesPlayed("room_rotate"), 1);

    aim(CellType::floor);
    wait(0.3);
    choose("build room");
    EXPECT_EQ(station().roomCount(), 1);
    EXPECT_FALSE(shows("build room"));
}

TEST_F(RoomPanelsTest, ASiteIsPrioritisedOrCancelledAndABuiltRoomIsSold) {
    layCorridors();
    const Room& site = StationBuilder(build(), StationBuilder::Finish::byCrew).place(CellType::garden);
    const Room& weapons = placeFinished(CellType::weapon);

    select(site);
    choose("prioritize");
    EXPECT_GT(site.constructionPriority, 0);
    EXPECT_FALSE(shows("prioritize"));
    choose("cancel (no cost)");
    EXPECT_EQ(std::ranges::count(station().rooms, &site), 0);

    select(weapons);
    EXPECT_TRUE(shows("lets your minions defend against attackers.\nnot manned (0 of 2)"));
    EXPECT_FALSE(shows("prioritize") || shows("rotate room"));
    choose("disassemble room (returns 75% of value)");
    EXPECT_EQ(std::ranges::count(station().rooms, &weapons), 0);
}

TEST_F(RoomPanelsTest, AMonolithIsDescribedButCannotBeRemoved) {
    build().setSelected(station().rooms[1]);
    wait(0.3);
    EXPECT_TRUE(mentions("a monolith left behind by a previous presence.\n"));
    EXPECT_FALSE(mentions("cancel") || mentions("disassemble"));
}

TEST_F(RoomPanelsTest, TheBuildButtonComesBackWhenTheRoomFitsAgainDuringItsFade) {
    aim(CellType::floor);
    wait(0.3);
    const Point spot = onStage(build().room()->cellAt(0)->getPosition() + build().room()->offset);

    press(spot);
    wait(0.2);
    moveTo(OPEN_SPACE);
    runFrames(2);
    ASSERT_LT(textOf("build room").alpha, 1);
    moveTo(spot);
    EXPECT_FALSE(runUntil([&] { return !shows("build room"); }, 0.3)) << "it went out of sight";
    EXPECT_FLOAT_EQ(textOf("build room").alpha, 1);
}

TEST_F(RoomPanelsTest, TheCancelButtonsSlideAndFadeLeaveEachOtherAlone) {
    constexpr double WAY_PAST_THE_BAR = 65;
    build().showRoom(CellType::floor);
    wait(0.3);
    const double homeY = middleOf("cancel").y;
    build().cancelRoom();
    wait(0.3);

    // A message comes up while the button fades in.
    build().showRoom(CellType::floor);
    runFrames(2);
    gui().tutorial.bar.show();
    wait(0.7);
    EXPECT_FLOAT_EQ(textOf("cancel").alpha, 1);
    EXPECT_NEAR(middleOf("cancel").y, homeY + WAY_PAST_THE_BAR, 0.01);

    // The button fades out and in again on its way back.
    gui().tutorial.bar.hide();
    wait(1.6);
    tap(middleOf("cancel"));
    wait(0.2);
    EXPECT_FALSE(shows("cancel"));
    build().showRoom(CellType::floor);
    wait(0.5);
    EXPECT_FLOAT_EQ(textOf("cancel").alpha, 1);
    EXPECT_NEAR(middleOf("cancel").y, homeY, 0.01);
}

TEST_F(RoomPanelsTest, TheCancelButtonStaysClearOfTheMessageBarThroughAResize) {
    build().showRoom(CellType::floor);
    gui().tutorial.bar.show();
    wait(0.7);
    resize(1300, 720);
    wait(2.5);
    ASSERT_TRUE(gui().tutorial.bar.isShowing());
    EXPECT_FALSE(boundsOf(textOf("cancel")).intersects({0, 140, 1300, 60}));
}

TEST_F(RoomPanelsTest, ASlotKeepsItsShadeUnderItsNameThroughAResize) {
    drag(middleOf("kitchen"), OPEN_SPACE);
    resize(1600, 720);
    const std::optional<Rectangle> shade =
        boundsOfColor(Settings::getCellColor(CellType::kitchen), {0, 0, 1600, 97});
    ASSERT_TRUE(shade.has_value());
    EXPECT_NEAR(shade->left() + shade->width / 2, middleOf("kitchen").x, 30);
}

} // namespace
