/*
 * Checks how minions choose their sites and cargo, how they travel, and what happens when they
 * arrive. The fixture lays out a small station of finished and unfinished rooms and hires minions
 * for a task, and a test then lets time pass or changes the station and looks at where the task
 * points. A task's homeRoom is where the minion is to work or deliver, and its sourceRoom is where
 * it fetches cargo. The roster and the spawner are driven through their own update calls.
 */
#include "population/Spawner.h"
#include "population/actors/InstaBuilder.h"
#include "support/StationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CrewTest : public testing::Test, public StationFixture {
protected:
    CrewTest() {
        // Set before the station settles. Zen mode keeps the worms away, which could otherwise
        // disturb the longer runs.
        Settings::GAME_MODE = Settings::MODE_ZEN;
        settle();
    }

    // With no choice of cargo, a builder's choice of site is down to the scores alone.
    void stockOnly(Resource resource) {
        stock().reset();
        stock().add(resource, 10);
    }
};

TEST_F(CrewTest, ATripStartsWithAStepInPlaceAndThenTakesACellASecond) {
    const Room& room = finished.place(CellType::weapon, CellPos{-8, -4});
    const int length = station().pathfinder.measure(*station().core->doorstep, *room.entrance);
    const Minion& defender = hire(TaskType::weapons);
    const Point start = defender.position();
    // The trip begins with a step in place, so after 0.85 seconds the defender must not have
    // moved.
    run(0.85);
    EXPECT_EQ(defender.position(), start);

    ASSERT_TRUE(runUntil(30, [&] { return defender.armed; }));
    // At one cell a second, the age on arrival is about the length of the way: for 20 cells,
    // between 17.6 and 22.4.
    EXPECT_NEAR(defender.age, length, 0.12 * length);
    run(5);
    EXPECT_EQ(timesPlayed("minion_pickup_weapon"), 1);
    EXPECT_EQ(room.module->info(), "manned (1 of 2) ");
}

TEST_F(CrewTest, BuildersGoForProducersWhileTheStationIsSmallAndThenForWhatIsNearOrUrgent) {
    stockOnly(Resource::energy);
    Room& near = unfinished.place(CellType::barrack);
    Room& far = unfinished.place(CellType::reactor, CellPos{-12, -4});
    EXPECT_EQ(hire(TaskType::construction).task->homeRoom, &far);

    // One more finished corridor is enough for the next builder to prefer the near site to the
    // producer.
    finished.place(CellType::floor, CellPos{12, -4});
    const Minion& builder = hire(TaskType::construction);
    EXPECT_EQ(builder.task->homeRoom, &near);
    EXPECT_EQ(builder.task->targetCell, station().core->cellAt(2));

    build.prioritize(far);
    EXPECT_EQ(builder.task->homeRoom, &far);
}

TEST_F(CrewTest, CargoIsNeverLostToANewTaskOrACancelledSite) {
    stockOnly(Resource::energy);
    Room& site = unfinished.place(CellType::reactor, CellPos{-12, -4});
    Minion& builder = hire(TaskType::construction);
    const auto carries = [&] { return builder.carrying == Resource::energy; };

    ASSERT_TRUE(runUntil(10, carries));
    EXPECT_EQ(stock().get(Resource::energy), 9);
    assign(builder, TaskType::idle);
    // The unit is back in the stock as soon as the task changes, with no walk to the core.
    EXPECT_EQ(stock().get(Resource::energy), 10);

    assign(builder, TaskType::construction);
    // One unit delivered and another in hand leave 8 in the stock, so a return to 10 proves that
    // both are given back.
    ASSERT_TRUE(runUntil(60, [&] { return carries() && site.inventory->has(Resource::energy); }));
    build.setSelected(&site);
    build.removeRoom();
    EXPECT_FALSE(carries());
    EXPECT_EQ(stock().get(Resource::energy), 10);
}

TEST_F(CrewTest, FoodServiceFeedsTheHalfFedQuartersFirstAndKitchensLast) {
    Room& halfFed = finished.place(CellType::barrack);
    const Room& nearer = finished.place(CellType::barrack);
    Room& garden = finished.place(CellType::garden);
    Room& kitchen = finished.place(CellType::kitchen, CellPos{-12, -4});
    tick();
    garden.inventory->add(Resource::rawfood);
    halfFed.inventory->add(Resource::food);
    const auto distanceTo = [this](const Room& room) {
        return station().pathfinder.measure(*station().core->doorstep, *room.entrance);
    };
    // The half-fed quarters must be the farther ones, or nearness alone would explain the choice.
    // The second check keeps the detour small, under 0.3 of the way to the kitchen.
    ASSERT_LT(distanceTo(nearer), distanceTo(halfFed));
    ASSERT_LT(distanceTo(halfFed) - distanceTo(nearer), 0.3 * distanceTo(kitchen));

    const BaseTask& feeding = *hire(TaskType::supply).task;
    EXPECT_EQ(feeding.homeRoom, &halfFed);
    EXPECT_EQ(feeding.sourceRoom, station().core);

    // With no food left in the core, the same task object has to turn to the raw food in the
    // garden.
    stock().reset();
    tick();
    EXPECT_EQ(feeding.homeRoom, &kitchen);
    EXPECT_EQ(feeding.sourceRoom, &garden);
}

TEST_F(CrewTest, WeaponsRoomsTakeTwoAndResearchersSpreadThreeToAMonolith) {
    finished.reach(*station().rooms[1]);
    finished.reach(*station().rooms[2]);
    const Room* weapons = &finished.place(CellType::weapon);
    const auto homesOf = [this](TaskType type, int count) {
        std::vector<const Room*> homes;
        while (std::ssize(homes) < count)
            homes.push_back(hire(type).task->homeRoom);
        return homes;
    };

    const Room* one = station().rooms[1];
    const Room* two = station().rooms[2];
    // The weapons room has two places, so the third defender gets no home. Two monoliths with
    // three places each take six researchers in turn, and the seventh gets none.
    EXPECT_THAT(homesOf(TaskType::weapons, 3), ElementsAre(weapons, weapons, nullptr));
    EXPECT_THAT(homesOf(TaskType::research, 7), ElementsAre(one, two, one, two, one, two, nullptr));
}

TEST_F(CrewTest, AnInstantBuilderSkipsCorridorsCompletesOneRoomAndIsUsedUp) {
    stock().reset();
    const Room& site = unfinished.place(CellType::barrack, CellPos{-12, -4});
    const Room& corridor = unfinished.place(CellType::floor);
    Minion& builder =
        station().addMinion(std::make_unique<InstaBuilder>(station(), *station().core->doorstep));
    // Even with an idle task and an empty stock, this minion is expected to go and build.
    assign(builder, TaskType::idle);

    ASSERT_TRUE(runUntil(15, [&] { return site.constructed(); }));
    EXPECT_FALSE(corridor.constructed());
    EXPECT_EQ(station().minions.size(), 2u);
    EXPECT_EQ(timesPlayed("instabuilder_die"), 1);
}

TEST_F(CrewTest, AnArrivalInNoRoomWithNoHomeMakesTheTaskThinkAgain) {
    finished.reach(*station().rooms[1]);
    Cell* stub = station().get({-12, -12});
    ASSERT_FALSE(stub->enemy || station().getRoom(stub->getPosition()));

    for (const TaskType type :
         {TaskType::reactor, TaskType::supply, TaskType::construction, TaskType::weapons}) {
        const Minion& minion = hire(type, stub);
        // Aiming at the cell it already stands on makes the minion arrive in a place that has no
        // room, while its task has no home.
        minion.task->targetCell = stub;
        run(1.5);
        EXPECT_FALSE(minion.task->active() || minion.armed) << Settings::getTaskName(type);
    }
}

TEST_F(CrewTest, AnArrivalInASourceRoomWithNoHomeDoesNoWork) {
    Room& reactor = finished.place(CellType::reactor);
    const Minion& engineer = hire(TaskType::reactor, reactor.entrance);
    tick();
    reactor.inventory->add(Resource::energy, 4);
    engineer.task->recalculate();
    ASSERT_EQ(engineer.task->homeRoom, nullptr);
    ASSERT_EQ(engineer.task->sourceRoom, &reactor);

    // Taking energy out during the walk changes what the reactor needs, so the arrival must lead
    // to a new choice of home and not yet count as a boost.
    reactor.inventory->remove(Resource::energy);
    ASSERT_TRUE(runUntil(1.5, [&] { return !engineer.hasPath(); }));
    EXPECT_LT(reactor.module->progress(), Settings::TASK_REACTOR_BOOST);
    EXPECT_EQ(engineer.task->homeRoom, &reactor);
}

TEST_F(CrewTest, TheRosterIdlesThoseWhoWaitForWorkThatTheStationCannotOffer) {
    TaskManager roster(build);
    const auto bucket = [&](TaskType type) { return roster.tasks()[indexOf(type)]; };
    finished.place(CellType::kitchen);
    finished.place(CellType::reactor).inventory->add(Resource::energy, 4);
    unfinished.place(CellType::garden);
    Minion& cook = hire(TaskType::supply);
    Minion& engineer = hire(TaskType::reactor);
    station().addMinion(std::make_unique<InstaBuilder>(station(), *station().core->doorstep));

    // The garden that would supply the kitchen is unfinished, so the cook becomes idle. The
    // engineer keeps the reactor task but waits, and the instant builder is not listed among the
    // construction crew.
    roster.update();
    EXPECT_EQ(cook.task->type, TaskType::idle);
    EXPECT_THAT(bucket(TaskType::idle).inactive, ElementsAre(&cook));
    EXPECT_THAT(bucket(TaskType::reactor).inactive, ElementsAre(&engineer));
    EXPECT_THAT(bucket(TaskType::construction).active, IsEmpty());
    for (const TaskType type : {TaskType::supply, TaskType::weapons, TaskType::research})
        EXPECT_FALSE(bucket(type).available);
}

TEST_F(CrewTest, ANewStationsFirstRosterShowsIdlenessAsTheOldStationsLastOneFoundIt) {
    TaskManager roster(build);
    const MinionTasks& idle = roster.tasks()[indexOf(TaskType::idle)];
    roster.update();
    ASSERT_THAT(idle.active, Not(IsEmpty()));

    // The roster keeps pointers to minions, so it has to drop them before the old station goes.
    roster.forgetMinions();
    restart();
    ASSERT_THAT(station().minions, IsEmpty());
    roster.update();
    EXPECT_TRUE(idle.available);
    // Availability lags behind by one update: the first after the restart still offers idleness,
    // and the second finds nobody to idle.
    roster.update();
    EXPECT_FALSE(idle.available);
}

TEST_F(CrewTest, OneArrivalComesPerUpdateAndThoseBehindItLoseNoTime) {
    stock().reset();
    Spawner& spawner = *station().spawner;
    spawner.spawnResource(*station().core, Resource::food, 0.75);
    spawner.spawnResource(*station().core, Resource::energy, 0.25);
    spawner.spawnResource(*station().core, Resource::material, 0.5);

    std::vector<std::size_t> waiting;
    for (int update = 0; update < 4; ++update) {
        // Food is given 0.75, so it is missing after the first update at 0.5 and in stock after
        // the second at 1.0. From one update to the next, the queue shrinks by one at most.
        spawner.update(0.5);
        waiting.push_back(spawner.queue().size());
        EXPECT_EQ(stock().has(Resource::food), update > 0);
    }
    EXPECT_THAT(waiting, ElementsAre(2, 1, 1, 0));
}

} // namespace
