/*
 * Tests the task columns, the stock counters, the wave bar and the wave announcements. The tests
 * mostly act as a player would, by pressing and dragging, and then compare the crew's tasks, the
 * sounds played and the texts drawn. Where a state would take long to reach by play, they set it
 * directly in the game and run frames so that the screen catches up.
 */
#include "population/actors/Enemy.h"
#include "population/actors/Minion.h"
#include "population/tasks/BaseTask.h"
#include "support/InterfaceFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Launches into play before each test, so the bodies start with a running game and an idle crew of
// two.
class BottomBarsTest : public testing::Test, public InterfaceFixture {
protected:
    BottomBarsTest() { launchIntoPlay(); }

    // A column can be touched whether or not its label is up.
    static Point column(TaskType task) { return {TaskPicker::getSwipeX(task) + 40, TaskPicker::getSwipeY()}; }

    void dragMinion(TaskType from, TaskType to) { drag(column(from), column(to)); }
    Minion& minion(std::size_t index) const { return *station().minions.at(index); }

    std::vector<TaskType> crew() const {
        std::vector<TaskType> tasks;
        for (const Minion* member : station().minions)
            tasks.push_back(member->task->type);
        return tasks;
    }

    // Construction and defense become available.
    void buildWeapons() {
        layCorridors();
        placeFinished(CellType::weapon);
        wait(0.8);
    }

    // Replaces the whole state of the waves, not just the countdown, so the other values go back
    // to their defaults. The frames that follow bring the change to the screen.
    void setCountdown(double seconds) {
        auto state = std::make_unique<EnemyManagerState>();
        state->cooldown = seconds;
        state->enabled = true;
        game().enemies->reset(std::move(state));
        runFrames();
    }

    // Searches a strip 20 high across the full width, and is empty when nothing there has the
    // enemy colour.
    std::optional<Rectangle> filledWaveBar() {
        return boundsOfColor(Settings::COLOR_ENEMY, {0, 615, 1280, 20});
    }
};

TEST_F(BottomBarsTest, ATaskIsOfferedOnlyOnceTheStationHasWhatItNeeds) {
    wait(0.8);
    // The screen is 720 high and y grows downward, so a label whose top is beyond 720 is wholly
    // out of sight.
    EXPECT_GT(boundsOf(textOf("defense")).top(), 720);
    press(column(TaskType::idle));
    moveTo(column(TaskType::weapons));
    EXPECT_TRUE(shows("(task currently unavailable)"));
    lift();
    EXPECT_THAT(crew(), ElementsAre(TaskType::idle, TaskType::idle));
    EXPECT_EQ(timesPlayed("minion_task_cancel"), 1);

    buildWeapons();
    press(middleOf("idle"));
    moveTo(middleOf("defense"));
    EXPECT_TRUE(shows("man the weapon rooms to defend your station"));
    lift();
    EXPECT_THAT(crew(), UnorderedElementsAre(TaskType::idle, TaskType::weapons));
    EXPECT_EQ(timesPlayed("minion_task_assign"), 1);
    EXPECT_FALSE(mentions("man the weapon rooms"));
}

// The task comes, and goes again before the label that set off upward has moved.
TEST_F(BottomBarsTest, ALabelStaysPutWhenItsTaskComesAndGoesWithinAFrame) {
    layCorridors();
    Room& weapons = placeFinished(CellType::weapon);
    runFrames();
    ASSERT_TRUE(game().tasks->tasks()[indexOf(TaskType::weapons)].available);
    const double down = boundsOf(textOf("defense")).top();

    build().setSelected(&weapons);
    build().removeRoom();
    // Updates the tasks directly, without a frame, so that the interface never gets to move the
    // label while the task is on offer.
    game().tasks->update();
    ASSERT_FALSE(game().tasks->tasks()[indexOf(TaskType::weapons)].available);
    runFrames();
    EXPECT_EQ(boundsOf(textOf("defense")).top(), down);
}

TEST_F(BottomBarsTest, AQuickTapRepeatsTheLastAssignmentAndNothingElseDoes) {
    buildWeapons();
    dragMinion(TaskType::idle, TaskType::weapons);
    // A drop on the minion's own column must not count as an assignment. The tap on construction
    // then does nothing, while the tap on weapons still repeats the move from idle and takes the
    // second minion.
    dragMinion(TaskType::weapons, TaskType::weapons);
    tap(column(TaskType::construction));
    EXPECT_THAT(crew(), UnorderedElementsAre(TaskType::idle, TaskType::weapons));
    tap(column(TaskType::weapons));
    EXPECT_THAT(crew(), ElementsAre(TaskType::weapons, TaskType::weapons));

    dragMinion(TaskType::weapons, TaskType::idle);
    EXPECT_THAT(crew(), ElementsAre(TaskType::weapons, TaskType::weapons)) << "nobody is sent back to idle";

    dragMinion(TaskType::weapons, TaskType::construction);
    tap(column(TaskType::construction));
    EXPECT_THAT(crew(), ElementsAre(TaskType::construction, TaskType::construction));
}

TEST_F(BottomBarsTest, AMinionWithEmptyHandsIsTakenFirst) {
    buildWeapons();
    // Left for the crew to build, so that there is construction work for both minions.
    StationBuilder(build(), StationBuilder::Finish::byCrew).place(CellType::barrack);
    dragMinion(TaskType::idle, TaskType::construction);
    tap(column(TaskType::construction));
    // Brings the lists of active minions up to date after the drag and the tap, before one is
    // copied.
    game().tasks->update();
    const std::vector<Minion*> builders = game().tasks->tasks()[indexOf(TaskType::construction)].active;
    ASSERT_EQ(builders.size(), 2U);

    press(column(TaskType::construction));
    moveTo(column(TaskType::weapons));
    // The hands are set while the finger is down, so the choice has to be made at the lift. The
    // load goes to the first in the list, because a choice by order alone would then take the
    // wrong one.
    builders.front()->carrying = Resource::material;
    builders.back()->carrying = Resource::empty;
    lift();
    EXPECT_EQ(builders.front()->task->type, TaskType::construction);
    EXPECT_EQ(builders.back()->task->type, TaskType::weapons);
}

TEST_F(BottomBarsTest, AMinionThatDiedDuringTheDragIsNeverPicked) {
    buildWeapons();
    const auto dragWhileOneDies = [&](TaskType from, TaskType to) {
        press(column(from));
        moveTo(column(to));
        minion(0).takeDamage(100);
        lift();
    };

    // One of the two idle minions dies in mid-drag, and the other is assigned in its place.
    dragWhileOneDies(TaskType::idle, TaskType::construction);
    EXPECT_THAT(crew(), ElementsAre(TaskType::construction));
    EXPECT_EQ(timesPlayed("minion_task_assign"), 1);

    // Now the only builder dies, so nobody is left to move: the drop counts as a cancel and the
    // number of assignments stays at 1.
    dragWhileOneDies(TaskType::construction, TaskType::weapons);
    EXPECT_EQ(timesPlayed("minion_task_assign"), 1);
    EXPECT_EQ(timesPlayed("minion_task_cancel"), 1);
}

TEST_F(BottomBarsTest, TheCountersFollowTheStock) {
    station().core->inventory->remove(Resource::energy, 4);
    game().resources->update();
    runFrames();

    std::vector<std::string> counters;
    for (const Draw& text : texts())
        if (Rectangle{1150, 620, 130, 100}.containsRect(boundsOf(text)))
            counters.push_back(labelOf(text));
    EXPECT_THAT(counters, ElementsAre("11", "10", "8"));
}

TEST_F(BottomBarsTest, TheWaveBarFillsWithTheCountdownAndIsAbsentInZen) {
    // The widths fit 1140 * (1 - secondsLeft / 150): 75 seconds left is half of 1140, or 570, and
    // 30 seconds left is four fifths, or 912.
    for (const auto& [secondsLeft, width] : {std::pair{150, 0}, {75, 570}, {30, 912}}) {
        setCountdown(secondsLeft);
        EXPECT_NEAR(filledWaveBar().value().right(), width, 2);
    }

    game().reset(false, Settings::MODE_ZEN);
    runFrames();
    EXPECT_FALSE(filledWaveBar());
}

TEST_F(BottomBarsTest, WavesAreAnnouncedAsTheyComeAndGo) {
    setCountdown(0);
    wait(0.2);
    EXPECT_TRUE(shows("wave 1  (2 enemies)"));
    game().enemies->spawn();
    wait(0.2);
    EXPECT_TRUE(shows("wave 2  (1 enemy)"));

    for (Enemy* enemy : station().enemies)
        enemy->takeDamage(100);
    // The announcement is still fully opaque 4.9 seconds after the enemies fall, and gone by 7.2.
    wait(4.9);
    EXPECT_FLOAT_EQ(textOf("wave 2 completed (1 enemy)").alpha, 1);
    wait(2.3);
    EXPECT_FALSE(mentions("wave 2"));
}

} // namespace
