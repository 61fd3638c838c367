/*
 * Plays the game through a driver with simulated input and checks speed, death, the menu, modes,
 * saves and replay. A fixture launches a new game before each of its tests, whose bodies then run
 * frames or seconds and compare the station's age, the speed and the map with what they were
 * before. The mode and the upgradable values live in static Settings, which outlast a launch, so
 * several tests check that they are put back. The replay test builds its own drivers, because it
 * needs to choose the seed.
 */
#include "platform/Strings.h"
#include "population/actors/Minion.h"
#include "support/GameDriver.h"
#include "support/SavedStation.h"
#include "support/StationBuilder.h"

#include <gtest/gtest.h>

namespace {

constexpr double NORMAL_SPEED = 1.0 / 60;

class RunningGame : public testing::Test, public GameDriver {
protected:
    RunningGame() { launchNewGame(); }

    double speed() const { return game().timestep.gameSpeed; }
    double age() const { return station().core->age; }

    // Where the map's cells are, which tells the three maps apart.
    std::vector<CellPos> layout() const {
        std::vector<CellPos> cells;
        for (const auto& cell : station().cellsOrdered())
            cells.push_back(cell->getPosition());
        return cells;
    }
};

TEST_F(RunningGame, FastForwardRampsUpAndDownAndHurriesOnlyTheStation) {
    // The speed has to climb from 1/60 to 1/6 in exactly 48 frames: after 47 it is still below,
    // and one more reaches the top. The way down takes 22.
    machine.input().holdSpace(true);
    runFrames(47);
    EXPECT_LT(speed(), 1.0 / 6);
    runFrames();
    EXPECT_DOUBLE_EQ(speed(), 1.0 / 6);

    const double ageBefore = age();
    const double tutorialBefore = game().tutorial->time();
    runSeconds(1);
    // At 1/6 per frame, the 60 frames of a second add 10 to the age, while the tutorial's own
    // clock adds 1.
    EXPECT_NEAR(age() - ageBefore, 10, 0.05);
    EXPECT_NEAR(game().tutorial->time() - tutorialBefore, 1, 0.05);

    machine.input().holdSpace(false);
    runFrames(21);
    EXPECT_GT(speed(), NORMAL_SPEED);
    runFrames();
    EXPECT_EQ(speed(), NORMAL_SPEED);
}

TEST_F(RunningGame, ADeadStationStandsStillAndTurnsUntilTheNextGame) {
    StationBuilder::skipOpening(station());
    // Something must be selected beforehand, or the later check that death clears the selection
    // would prove nothing.
    build().setSelected(&StationBuilder(build(), StationBuilder::Finish::byCrew).place(CellType::floor));
    for (Minion* minion : station().minions)
        minion->takeDamage(minion->maxHp);
    ASSERT_TRUE(runUntil([this] { return speed() == 0; }, 6));

    const double ageAtDeath = age();
    const double rotation = game().render->rotation;
    machine.input().holdSpace(true);
    runSeconds(1);
    EXPECT_EQ(age(), ageAtDeath);
    EXPECT_EQ(build().selected(), nullptr);
    // Holding space must not hurry the turning either: it stays at 6 per second.
    EXPECT_NEAR(game().render->rotation - rotation, 6, 0.05);

    game().reset();
    EXPECT_EQ(speed(), NORMAL_SPEED);
    EXPECT_EQ(game().render->rotation, 45);
}

TEST_F(RunningGame, TheMenuStopsTimeAndShowsIt) {
    tap({20, 10});
    const double ageAtPause = age();
    runSeconds(2);
    EXPECT_EQ(age(), ageAtPause);
    EXPECT_EQ(game().gui->menu.time.time, ageAtPause);

    game().gui->menuEvent(GameEvent::RESUME_GAME);
    runSeconds(2);
    EXPECT_GT(age(), ageAtPause);
}

TEST_F(RunningGame, EachModeHasItsMapAndAnUnknownModeIsTheNormalOne) {
    const std::vector<CellPos> normal = layout();
    // The unknown modes come after Zen on purpose: 7 has to replace Zen's map and mode by the
    // normal ones, not merely leave them as they are.
    for (const int mode : {Settings::MODE_PLUS, Settings::MODE_ZEN, 7, -1}) {
        game().reset(false, mode);
        const bool isKnown = mode == Settings::MODE_PLUS || mode == Settings::MODE_ZEN;
        EXPECT_EQ(Settings::GAME_MODE, isKnown ? mode : Settings::MODE_NORMAL);
        EXPECT_EQ(layout() != normal, isKnown) << mode;
        EXPECT_EQ(machine.host().logged(concat("Game mode was wrong: ", mode)), !isKnown);
    }
}

TEST_F(RunningGame, AResumedGamePlaysTheMusicOfItsOwnMode) {
    game().reset(false, Settings::MODE_ZEN);
    runSeconds(1);
    quit();
    launchAndResume();
    runSeconds(2.1);
    EXPECT_TRUE(machine.audio().isPlaying("music/zen"));
    EXPECT_FALSE(machine.audio().isPlaying("music/normal"));
}

TEST_F(RunningGame, ASaveThatFailsToLoadLeavesNeitherItsModeNorItsUpgrades) {
    // A snapshot of settings that upgrades change. It is compared as a whole, so one value left
    // behind is enough to fail.
    const auto upgradable = [] {
        return std::tuple(Settings::WEAPON_RANGE, Settings::MINION_MOVE_SPEED, Settings::ENEMY_SPAWN_DELAY,
                          Settings::MINION_BOOST_ENABLE, Settings::HARVESTER_CONSUME_MULTIPLIER,
                          Settings::HARVESTER_SPEED);
    };
    const auto plainSettings = upgradable();
    const std::vector<CellPos> normal = layout();

    game().reset(false, Settings::MODE_PLUS);
    StationBuilder::skipOpening(station());
    for (const Upgrade upgrade : allValues<Upgrade>())
        station().unlockUpgrade(upgrade);
    quit();

    // Whole, the save brings both back.
    launchAndResume();
    EXPECT_EQ(Settings::GAME_MODE, Settings::MODE_PLUS);
    // Shows that the upgrades do alter the snapshot, without which the equality after the failed
    // load would mean little.
    EXPECT_NE(upgradable(), plainSettings);

    // A core that is listed twice is noticed only when all else has been read.
    station().rooms.push_back(station().core);
    quit();
    launch();
    ASSERT_TRUE(machine.host().logged("Failed to load station"));
    EXPECT_EQ(Settings::GAME_MODE, Settings::MODE_NORMAL);
    EXPECT_EQ(upgradable(), plainSettings);
    EXPECT_EQ(layout(), normal);
}

TEST(Replay, TheSameSeedAndFingersGiveTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        GameDriver player(seed);
        player.machine.setRecording(false);
        player.launchNewGame();
        StationBuilder::skipOpening(player.station());
        player.drag({250, 50}, {780, 290});
        // Puts the dragged room exactly where the tutorial's room lies, so the tap that follows
        // can confirm it. Cell positions count from the room's offset, hence the sum in that tap.
        player.build().moveRoom(BuildManager::getTutorialRoom()->offset);
        player.tap(
            player.onStage(player.build().room()->offset + player.build().room()->cellAt(0)->getPosition()));
        EXPECT_EQ(player.station().roomCount(), 1);

        player.game().enemies->spawn(true);
        player.game().enemies->spawn(true);
        player.machine.input().holdSpace(true);
        player.runSeconds(3);
        return saveStation(player.station());
    };
    const std::string first = play(5);
    EXPECT_TRUE(play(5) == first);
    // A different seed must give a different save, or the equality above could hold for a save
    // that ignores the game.
    EXPECT_TRUE(play(6) != first);
}

} // namespace
