/*
 * Tests how enemies behave on a small station and how the wave director counts, times and restores
 * its waves. Tests of the director put the station and waves into a known state with settle,
 * restart and loadWaves, let time pass, and read back counters and sounds. The shooter and the
 * worm's shape are tested by direct calls to their update methods instead. Station and wave state
 * are saved separately, so a reload has to restore both.
 */
#include "platform/Strings.h"
#include "population/actors/EnemyPyramid.h"
#include "population/actors/EnemyScout.h"
#include "population/actors/EnemyWorm.h"
#include "support/SavedStation.h"
#include "support/StationFixture.h"
#include "util/Projection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class EnemiesTest : public testing::Test, public StationFixture {
protected:
    template <class Kind>
    Kind& add(Point place) {
        return static_cast<Kind&>(station().addEnemy(std::make_unique<Kind>(place)));
    }

    // The director counts the wave as beaten on the next tick, so callers tick before they check.
    // One point of damage is enough for a fresh worm.
    void killEnemies() {
        for (Enemy* enemy : station().enemies)
            enemy->takeDamage(1);
    }

    void loadWaves(const std::string& json) {
        auto state = std::make_unique<EnemyManagerState>();
        Deserializer::deserializeInline(json, *state);
        waves.reset(std::move(state));
    }

    // The station goes first, so that the wave state is read back with the restored enemies
    // already in place.
    void reload() {
        build.reset(loadStation(saveStation(station())));
        loadWaves(waves.serialize());
    }
};

TEST_F(EnemiesTest, AShooterPrefersTheUnarmedAndAShotThatHasStartedAlwaysLands) {
    Enemy& near = add<EnemyWorm>({0.5, 0});
    Enemy& unarmed = add<EnemyWorm>({2, 0});
    unarmed.armed = false;
    Shooter shooter({.damage = 0.5, .shootDuration = 1, .reloadDuration = 1, .range = 3});
    shooter.scan(station().enemies);
    ASSERT_EQ(shooter.target(), &unarmed);

    shooter.update({}, 1, false);
    // From {5, 0} the target is 3 away, exactly the range, and no shot starts. From the origin it
    // is 2 away, and an update of zero length starts one, so the shooter was already loaded.
    shooter.update({5, 0}, 1);
    EXPECT_FALSE(shooter.shooting());
    shooter.update({}, 0);
    EXPECT_TRUE(shooter.shooting());
    EXPECT_FALSE(shooter.readyToScan());
    // The target is now 48 away, yet the shot under way runs out its duration of 1 and takes 0.5
    // from an hp of 1.
    shooter.update({50, 0}, 1, false);
    EXPECT_EQ(unarmed.hp, 0.5);

    unarmed.takeDamage(1);
    shooter.scan(station().enemies);
    EXPECT_EQ(shooter.target(), &near);
}

TEST_F(EnemiesTest, AScoutOnlyPingsButAWormKillsAnUnarmedCrew) {
    settle(0);
    add<EnemyScout>({-6, -6});
    run(30);
    EXPECT_GT(timesPlayed("scout_ping"), 10);
    EXPECT_EQ(timesPlayed("flyer_fire"), 0);

    add<EnemyWorm>({10, 10});
    EXPECT_TRUE(runUntil(120, [this] { return !station().alive(); }));
    EXPECT_EQ(timesPlayed("minion_die"), 2);
}

TEST_F(EnemiesTest, AWormTapersAlongThePathThatItHasFlown) {
    EnemyWorm& worm = add<EnemyWorm>({});
    worm.velocity = {2, 0};
    const Projection view{.origin = {}, .sin = 1, .cos = 0};
    for (int step = 0; step < 20; ++step) {
        worm.update(0.25);
        worm.updateGraphics(view);
    }

    const auto expectPoint = [&](std::size_t index, Point cell) {
        EXPECT_NEAR(worm.shadowverts()[2 * index], view.toCanvas(cell).x, 1e-6) << index;
        EXPECT_NEAR(worm.shadowverts()[2 * index + 1], view.toCanvas(cell).y, 1e-6) << index;
        EXPECT_NEAR(worm.verts()[2 * index + 1], view.toCanvas(cell).y - 60, 1e-6) << index;
    };
    // 74 numbers are 37 points of x and y: the tip, 0.25 ahead of the head, then 18 pairs with one
    // point on either side of the trail. Each step covers 2 * 0.25 = 0.5, so the last pair sits 17
    // steps back at 1.5, with an eighteenth of the first half-width.
    ASSERT_EQ(worm.verts().length(), 74u);
    expectPoint(0, {10.25, 0});
    expectPoint(1, {10, 0.2});
    expectPoint(2, {10, -0.2});
    expectPoint(36, {10 - 17 * 0.5, -0.2 / 18});
}

TEST_F(EnemiesTest, APyramidHoversOverTheNearestStockUntilThatRoomIsSold) {
    settle();
    Room& garden = finished.place(CellType::garden, CellPos{12, -4});
    garden.inventory->add(Resource::rawfood, 4);
    const EnemyPyramid& pyramid = add<EnemyPyramid>({14, -4});
    const auto hoversOver = [&](const Room& room) {
        return std::ranges::any_of(room.cellsOrdered(), [&](const auto& cell) {
            return Point::distance(cell->center(), pyramid.position()) < 0.5;
        });
    };
    run(20);
    EXPECT_TRUE(hoversOver(garden));

    build.setSelected(&garden);
    build.removeRoom();
    run(20);
    EXPECT_TRUE(hoversOver(*station().core));
}

TEST_F(EnemiesTest, TheSixthFinishedRoomWakesTheDirectorExceptInZenMode) {
    for (const int mode : {Settings::MODE_NORMAL, Settings::MODE_ZEN}) {
        restart();
        Settings::GAME_MODE = mode;
        settle(5);
        // A building site does not count as the sixth room, so the director has to stay asleep
        // until it is completed.
        Room& sixth = unfinished.place(CellType::floor);
        run(12);
        EXPECT_FALSE(waves.enabled());
        StationBuilder::complete(sixth);
        run(6);
        EXPECT_EQ(waves.enabled(), mode == Settings::MODE_NORMAL);
    }
}

TEST_F(EnemiesTest, AWaveThatComesDuringTheWarningDoesNotLeaveTheSkyRed) {
    settle(0);
    loadWaves(R"({"wave":2,"cooldown":0.4,"enabled":true,"warned":false})");
    run(0.5);
    ASSERT_EQ(waves.wave(), 3);
    EXPECT_GT(waves.colorWarningIntensity(), 0);
    run(2);
    EXPECT_EQ(waves.colorWarningIntensity(), 0);
}

TEST_F(EnemiesTest, ScoutsDoNotHoldTheCountdownButWormsAndTheMenuDo) {
    settle(0);
    loadWaves(R"({"wave":-1,"cooldown":21,"enabled":true,"warned":false})");
    // The true stands for the open menu: these 100 seconds must not touch the countdown of 21, or
    // the wave would come before the checks below.
    waves.update(100, true);
    run(1.5);
    EXPECT_GT(waves.colorWarningIntensity(), 0);
    run(20);
    EXPECT_EQ(timesPlayed("flyer_warning"), 1);
    EXPECT_EQ(waves.colorWarningIntensity(), 0);
    EXPECT_EQ(station().enemies.size(), 2u);
    EXPECT_EQ(waves.completedWave(), 0);
    // The wave came after 21 of the 21.5 seconds, so 0.5 is gone from a new wait of 240 although
    // both scouts are still there.
    EXPECT_NEAR(waves.cooldown(), 239.5, 0.2);

    waves.spawn();
    run(2);
    // Wave 1 brings a worm, which freezes the countdown at its full 230 while it lives.
    EXPECT_EQ(waves.cooldown(), 230);
    EXPECT_EQ(waves.completedWave(), 0);
    EXPECT_EQ(timesPlayed("flyer_spawn"), 3);

    killEnemies();
    tick();
    EXPECT_EQ(waves.completedWave(), 1);
    EXPECT_EQ(timesPlayed("flyer_wave_complete"), 1);
    EXPECT_TRUE(runtime.machine.host().logged("completed wave: 1"));
}

TEST_F(EnemiesTest, WavesGrowAndComeSooner) {
    // The waits follow 240 - 10 * wave, as in 240 - 210 = 30 for wave 21, but wave 22 gets 21
    // where that would give 20. The sizes in normal mode match wave / 2 + 1 in whole numbers: 1,
    // 11 and 12.
    const struct {
        int mode;
        int wave;
        std::size_t size;
        double wait;
    } cases[] = {{Settings::MODE_NORMAL, 1, 1, 230},
                 {Settings::MODE_NORMAL, 21, 11, 30},
                 {Settings::MODE_NORMAL, 22, 12, 21},
                 {Settings::MODE_PLUS, 3, 4, 210}};
    for (const auto& [mode, wave, size, wait] : cases) {
        restart();
        Settings::GAME_MODE = mode;
        // Loading the previous wave with its cooldown used up lets the single tick below bring
        // exactly the wave of the row.
        loadWaves(concat(R"({"cooldown":0,"enabled":true,"warned":true,"wave":)", wave - 1, "}"));
        waves.update(TICK, false);
        EXPECT_EQ(station().enemies.size(), size);
        EXPECT_EQ(waves.cooldown(), wait);
        EXPECT_NEAR(station().enemies.back()->position().length(), station().maxDistance() / 2, 1e-9);
    }
    EXPECT_THROW(loadWaves(R"({"wave":2e9,"cooldown":0,"enabled":true,"warned":true})"), LoadError);

    // Before the first wave there is none to count.
    restart();
    EXPECT_EQ(EnemyManager::getWaveEnemyCount(-1), 0);
}

TEST_F(EnemiesTest, AReloadNeitherWinsAWaveNorLeavesItUnwinnable) {
    settle(0);
    loadWaves(R"({"wave":4,"cooldown":0,"enabled":true,"warned":true})");
    tick();
    reload();
    EXPECT_EQ(waves.completedWave(), 4);
    tick();
    EXPECT_EQ(waves.completedWave(), 4);

    // The last shots land in the very first tick after the load.
    reload();
    killEnemies();
    tick();
    EXPECT_EQ(waves.completedWave(), 5);

    add<EnemyScout>({});
    reload();
    EXPECT_EQ(waves.completedWave(), 5);

    // Worms that a save holds from before the first wave leave none beaten, and no fewer.
    add<EnemyWorm>({});
    // With a worm alive the completed wave is otherwise one below the current one, which would
    // make it -2 here.
    loadWaves(R"({"wave":-1,"cooldown":150,"enabled":false,"warned":false})");
    EXPECT_EQ(waves.completedWave(), -1);
}

} // namespace
