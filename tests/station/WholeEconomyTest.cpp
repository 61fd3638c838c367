/*
 * Plays whole games on each of three maps, from the opening seconds to a late battle, and checks
 * milestones along the way. The fixture supplies the station, the waves and the helpers that pass
 * time, while the tests place rooms, assign crew and wait for a result with a time limit. Several
 * tests swap the running game for a loaded copy through reload, so whatever was fetched from the
 * station before that call has to be fetched again after it.
 */
#include "population/Spawner.h"
#include "population/actors/Enemy.h"
#include "station/ResourceManager.h"
#include "station/rooms/MonolithRoom.h"
#include "support/LateGame.h"
#include "support/SavedStation.h"
#include "support/Soundness.h"
#include "support/StationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::IsEmpty;

class WholeEconomyTest : public testing::TestWithParam<const char*>, public StationFixture {
protected:
    WholeEconomyTest() : StationFixture(GetParam()) { runtime.machine.setRecording(false); }

    // Runs even after a failed ASSERT has cut a test short, so every story has to end with a sound
    // station.
    void TearDown() override { EXPECT_THAT(findFaults(station()), IsEmpty()); }

    // Goes on with a loaded copy of the game.
    void reload() {
        EXPECT_THAT(findFaults(station()), IsEmpty());
        // Waves and station are both written out before either is replaced, so that the two halves
        // of the copy come from the same moment.
        auto state = std::make_unique<EnemyManagerState>();
        Deserializer::deserializeInline(waves.serialize(), *state);
        const std::string json = saveStation(station());

        // Upgrades leave their mark in these global settings. With the defaults back, the load has
        // to restore those marks by itself; otherwise a leftover value would hide one that the
        // save lost. The mode is carried across by hand, and has to be read before the defaults go
        // in.
        const int mode = Settings::GAME_MODE;
        Settings::restoreDefaults();
        Settings::GAME_MODE = mode;
        build.reset(loadStation(json));
        waves.reset(std::move(state));
    }

    // One engineer keeps the energy coming, and the rest build.
    void buildEverything() {
        assignAll(TaskType::construction);
        // Has to follow assignAll, which would send this one to construction as well.
        assign(*station().minions.front(), TaskType::reactor);
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(runUntil(1500, [this] { return isAllBuilt(); }));
    }

    void manWeaponsRoom() {
        settle();
        finished.place(CellType::weapon);
        assignAll(TaskType::weapons);
        ASSERT_TRUE(runUntil(30, [this] { return std::ranges::all_of(station().minions, &Minion::armed); }));
    }

    void callWorms() {
        waves.spawn(true);
        waves.spawn(true);
        // Makes sure that a later wait for waveIsCompleted cannot be met at once, before any
        // fight.
        ASSERT_FALSE(waves.waveIsCompleted());
    }
};

INSTANTIATE_TEST_SUITE_P(Maps, WholeEconomyTest, testing::Values("map", "map_plus", "map_zen"),
                         [](const auto& test) { return test.param; });

TEST_P(WholeEconomyTest, TheCoreCompletesItselfAndThenCrewAndStockArrive) {
    // The five rooms that a map starts with do not enter into roomCount.
    EXPECT_EQ(station().rooms.size(), 5u);
    EXPECT_EQ(station().roomCount(), 0);
    // The checks close in on the moment of completion: 1.9 seconds is too early, 2.1 is enough,
    // and at 3.9 there is still no crew.
    run(1.9);
    EXPECT_FALSE(station().core->constructed());
    run(0.2);
    EXPECT_TRUE(station().core->constructed());
    run(1.8);
    EXPECT_THAT(station().minions, IsEmpty());

    ASSERT_TRUE(runUntil(6, [this] { return !station().alive() || station().spawner->queue().empty(); }));
    EXPECT_EQ(station().numMinions, 2);
    const ResourceManager totals(build);
    EXPECT_EQ(totals.getNumResources(Resource::material), 10);
    EXPECT_EQ(totals.getNumResources(Resource::energy), 15);
    EXPECT_EQ(totals.getNumResources(Resource::food), 8);
}

// Nothing is given to this crew: it mines, builds and feeds itself from the starting stock on.
TEST_P(WholeEconomyTest, TheCrewBuildsEveryTypeOfRoomAndGrows) {
    Settings::GAME_MODE = Settings::MODE_ZEN;
    StationBuilder::skipOpening(station());
    unfinished.placeExtractor();
    unfinished.place(CellType::floor);
    unfinished.place(CellType::reactor);
    // Everyone builds until this reactor stands; only after that does buildEverything take one
    // away to run it.
    assignAll(TaskType::construction);
    ASSERT_TRUE(runUntil(600, [this] { return isAllBuilt(); }));

    unfinished.placeExtractor();
    for (const CellType type : {CellType::garden, CellType::kitchen}) {
        unfinished.place(CellType::floor);
        unfinished.place(type);
    }
    buildEverything();
    reload();

    // The stock has no more food than the quarters cost, so the rest has to come from the kitchen.
    unfinished.place(CellType::barrack);
    buildEverything();
    EXPECT_EQ(stock().get(Resource::food), 0);
    assignAll(TaskType::supply);
    ASSERT_TRUE(runUntil(400, [this] { return station().numMinions == 4; }));

    unfinished.place(CellType::weapon);
    // The crew is still on supply for all this time, so a fifth member would show up here if one
    // barrack allowed it.
    run(120);
    EXPECT_EQ(station().numMinions, 4);
    buildEverything();
    EXPECT_TRUE(station().hasBuiltBarracks);
}

TEST_P(WholeEconomyTest, DefendersBeatAWaveOfWorms) {
    manWeaponsRoom();
    callWorms();
    ASSERT_TRUE(runUntil(120, [this] { return waves.waveIsCompleted(); }));
    EXPECT_EQ(waves.completedWave(), 1);
    EXPECT_EQ(station().numMinions, 2);
}

TEST_P(WholeEconomyTest, AMonolithIsReachedClaimedAndResearched) {
    Settings::GAME_MODE = Settings::MODE_ZEN;
    StationBuilder::skipOpening(station());
    // The string_view makes this a comparison of text; two plain pointers would be compared by
    // address.
    const bool isZen = GetParam() == std::string_view("map_zen");
    // The monolith's index depends on the map. Casting to a reference throws if another room
    // stands there, so a reordered map fails here and not later on.
    const auto& monolith = dynamic_cast<MonolithRoom&>(*station().rooms[isZen ? 1 : 2]);
    unfinished.reach(monolith);
    EXPECT_FALSE(assign(*station().minions[0], TaskType::research).task->active());

    assignAll(TaskType::construction);
    ASSERT_TRUE(runUntil(900, [&] { return monolith.isClaimed(); }));
    assignAll(TaskType::research);
    ASSERT_TRUE(runUntil(900, [&] { return station().hasUpgrade(monolith.upgrade); }));
    EXPECT_THAT(monolith.module->info(), testing::EndsWith("\nunlocked "));

    // Holds its own copy of the upgrade, because it is called again after reload, when the
    // monolith referred to above belongs to the replaced station.
    const auto applies = [upgrade = monolith.upgrade] {
        return upgrade == Upgrade::minionBoost ? Settings::MINION_BOOST_ENABLE
                                               : Settings::HARVESTER_CONSUME_MULTIPLIER == 0.8;
    };
    EXPECT_TRUE(applies());
    run(10);
    EXPECT_FALSE(station().minions[0]->task->active());
    reload();
    EXPECT_TRUE(applies());
}

TEST_P(WholeEconomyTest, AGameSavedInItsFirstSecondStillGetsItsCoreCrewAndStock) {
    // The core takes about two seconds, so this save catches it unfinished. The loop then saves at
    // 1.5, 2.5 and so on up to 10.5 seconds, which cuts the whole opening into pieces.
    run(0.5);
    reload();
    EXPECT_FALSE(station().core->constructed());
    for (int second = 0; second < 10; ++second) {
        run(1);
        reload();
    }
    tick();
    EXPECT_TRUE(station().core->constructed());
    EXPECT_EQ(station().numMinions, 2);
    EXPECT_EQ(stock().get(Resource::energy), 15);
}

TEST_P(WholeEconomyTest, AGameSavedInMidShotAfterADeathAndAfterASaleGoesOn) {
    manWeaponsRoom();
    callWorms();
    // Searches the current station at each call, so it can be used on both sides of a reload.
    const auto firing = [this] {
        return std::ranges::find_if(station().minions,
                                    [](const Minion* minion) { return minion->shooter->shooting(); });
    };
    ASSERT_TRUE(runUntil(60, [&] { return firing() != station().minions.end(); }));
    reload();
    ASSERT_NE(firing(), station().minions.end());
    const Actor& target = *(*firing())->shooter->target();
    const double health = target.hp;
    run(0.3);
    EXPECT_LT(target.hp, health);

    // Whoever was aiming at the dead takes them into the save.
    const auto aimsAtTheDead = [](const Minion* minion) {
        return minion->shooter->target() && !minion->shooter->target()->isAlive();
    };
    ASSERT_TRUE(runUntil(60, [&] { return std::ranges::any_of(station().minions, aimsAtTheDead); }));
    reload();
    EXPECT_TRUE(std::ranges::any_of(station().minions, aimsAtTheDead));
    ASSERT_TRUE(runUntil(60, [this] { return waves.waveIsCompleted(); }));

    // With no other weapons room to go to, the defenders' tasks still remember the one that is sold.
    build.setSelected(station().rooms.back());
    build.removeRoom();
    reload();
    const Room& replacement = finished.place(CellType::weapon);
    // Nobody is assigned again: both defenders have to find the new room from the task they
    // already had.
    EXPECT_TRUE(runUntil(30, [&] { return replacement.module->minionCount == 2; }));
}

TEST_P(WholeEconomyTest, ALateGameStaysSoundThroughABattleSalesAndReloads) {
    LateGame::build(build);
    for (std::size_t round = 1; round <= 4; ++round) {
        run(2.5);
        for (std::size_t i = 0; i < 4; ++i) {
            // Round 1 starts at index 7 and round 2 at 14, so the sales move through the crew. The
            // modulo follows its current size, which shrinks as members die.
            const Minion& worker = *station().minions[(round * 7 + i) % station().minions.size()];
            build.setSelected(worker.task->homeRoom);
            build.removeRoom();
        }
        reload();
    }
    run(2.5);
    EXPECT_LT(station().roomCount(), LateGame::ROOMS);
    EXPECT_LT(std::ssize(station().minions), LateGame::MINIONS);
    EXPECT_LT(std::ssize(station().enemies), LateGame::WORMS);
}

} // namespace
