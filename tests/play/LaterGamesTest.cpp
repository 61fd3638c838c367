/*
 * Plays sessions that start from an earlier save: the plus and zen modes, a defeat, and the ending
 * of a mission level. A test usually builds its starting point directly through the driver, then
 * quits and launches again, so that the save carries that state over to a player who works by
 * touch. The player has to be made after the launch, since it attaches itself to the running game.
 */
#include "play/Player.h"
#include "population/actors/Enemy.h"
#include "station/rooms/MonolithRoom.h"
#include "support/StationBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::MatchesRegex;

// Each test prepares a save by any means, and then hands the game over to a player's fingers.
class LaterGamesTest : public testing::Test {
protected:
    // Has to come before handOver(), as the missions are marked in the running game and reach the
    // player through its save. getMission() gives read-only access, hence the cast.
    void beginPreparing(std::initializer_list<MissionType> done, int mode = Settings::MODE_NORMAL) {
        driver.launchNewGame(mode);
        StationBuilder::skipOpening(station());
        for (const MissionType type : done)
            const_cast<Mission&>(game().missions->getMission(type)).setCompletedPreviously();
    }

    // A new player starts with an empty list of messages, so what a test reads afterwards was said
    // in the new session.
    void handOver() {
        driver.quit();
        driver.launch();
        player.emplace(driver);
    }

    void placeEnoughToWakeTheEnemy() {
        while (station().roomCount() < Settings::SPAWN_AT_ROOM_COUNT)
            player->place(CellType::floor);
    }

    // Keeps the order of the station's rooms, so that an index is expected to name the same
    // monolith before and after a restart.
    std::vector<MonolithRoom*> monoliths() const {
        std::vector<MonolithRoom*> found;
        for (Room* room : station().rooms)
            if (auto* monolith = dynamic_cast<MonolithRoom*>(room))
                found.push_back(monolith);
        return found;
    }

    Game& game() const { return driver.game(); }
    Station& station() const { return driver.station(); }
    bool hears(std::string_view clip) { return driver.machine.audio().timesPlayed(clip) > 0; }

    GameDriver driver;
    std::optional<Player> player;
};

TEST_F(LaterGamesTest, PlusAndZenStayShutUntilTheFirstMissionIsDone) {
    driver.launch();
    player.emplace(driver);
    player->choose("new game");
    player->choose("plus");
    player->choose("zen");
    driver.runSeconds(2);
    EXPECT_TRUE(game().gui->menu.isShowing());
    EXPECT_EQ(Settings::GAME_MODE, Settings::MODE_NORMAL);
}

TEST_F(LaterGamesTest, PlusHasOtherMonolithsAndMoreWorms) {
    beginPreparing({MissionType::researchAnyMonolith});
    handOver();
    player->startNewGame("plus");
    player->read("the tutorial is not available");
    // The mode has to be announced before anything else is said. Waiting for a message first
    // ensures that the list is not empty here.
    EXPECT_EQ(player->messages().front(), "you are playing new game+.");
    EXPECT_TRUE(hears("music/plus"));
    EXPECT_THAT(monoliths(), Contains(testing::Field(&MonolithRoom::upgrade, Upgrade::instabuilders)));

    placeEnoughToWakeTheEnemy();
    player->workUntil("the worms", {TaskType::construction}, [this] { return game().enemies->wave() == 1; });
    EXPECT_EQ(std::ranges::count(station().enemies, EnemyType::worm, &Enemy::type), 2);
}

TEST_F(LaterGamesTest, ZenIsLeftInPeaceEvenAfterARestart) {
    beginPreparing({MissionType::researchAnyMonolith});
    handOver();
    player->startNewGame("zen");
    player->read("however, achievements");
    EXPECT_EQ(player->messages().front(), "you are playing in zen mode.");
    EXPECT_TRUE(hears("music/zen"));

    placeEnoughToWakeTheEnemy();
    player->workUntil("building", {TaskType::construction},
                      [this] { return std::ranges::all_of(station().rooms, &Room::constructed); });

    handOver();
    player->resume();
    // Running out of time is the success here: fastForward() returns false when twice the first
    // cooldown has passed and no enemy has come.
    EXPECT_FALSE(player->fastForward([this] { return !station().enemies.empty(); },
                                     2 * EnemyManagerState::FIRST_COOLDOWN));
}

TEST_F(LaterGamesTest, AnUnarmedCrewIsLostAndANewGameBeginsAfresh) {
    beginPreparing({});
    while (station().roomCount() < Settings::SPAWN_AT_ROOM_COUNT)
        StationBuilder(driver.build(), StationBuilder::Finish::atOnce).place(CellType::floor);
    handOver();
    player->resume();
    // Six hundred game seconds are ten minutes, which leaves time beyond the seven or eight that
    // the closing message is expected to name.
    ASSERT_TRUE(player->fastForward([this] { return !station().alive(); }, 600));
    player->read("game over.");
    EXPECT_THAT(player->messages().back(),
                MatchesRegex(R"(game over\. you survived for [78] minutes \(1 wave\)\.)"));

    const double age = station().core->age;
    // Dragged by the driver, because the player's own dragOut() would throw when no room comes out
    // of the gesture.
    driver.drag(player->locate("corridor"), RenderManager::stageCenter());
    EXPECT_EQ(driver.build().room(), nullptr);
    EXPECT_EQ(station().core->age, age);

    player->goHome();
    player->startNewGame("normal");
    player->read("drag a corridor");
    EXPECT_EQ(station().numMinions, 2);
    EXPECT_THAT(station().enemies, IsEmpty());
    player->place(CellType::floor);
    EXPECT_EQ(station().roomCount(), 1);
}

TEST_F(LaterGamesTest, TheLastMissionOfALevelLeadsToTheEndingAndHomeLeadsOutOfIt) {
    using enum MissionType;
    beginPreparing({researchAnyMonolith, lastManyWaves, researchAllMonolithsFast});
    MonolithRoom& last = *monoliths()[1];
    for (MonolithRoom* monolith : monoliths())
        if (monolith != &last)
            monolith->unlock();
    StationBuilder(driver.build(), StationBuilder::Finish::atOnce).reach(last);
    last.module->addProgress(0.95);

    // Too late for the timed mission, which would be celebrated once more after the ending.
    station().core->age = Settings::MISSION_TIME_TO_RESEARCH + 1;
    handOver();

    player->resume();
    // The monolith is looked up again, since the earlier reference belongs to the station from
    // before the restart.
    player->workUntil("research", {TaskType::research},
                      [this] { return station().hasUpgrade(monoliths()[1]->upgrade); });
    player->waitUntil(
        "the ending", [this] { return hears("sounds/ending"); }, 30);
    EXPECT_EQ(game().missions->getCompletedLevel(), 1);

    // The station's clock has to stand still during the ending, whose closing words come within
    // the 36 seconds, and must run again once the player has gone home and resumed.
    const double age = station().core->age;
    EXPECT_FALSE(player->sees("the end."));
    driver.runSeconds(36);
    EXPECT_TRUE(player->sees("the end."));
    EXPECT_EQ(station().core->age, age);

    player->goHome();
    player->resume();
    driver.runSeconds(5);
    EXPECT_FALSE(player->sees("the end."));
    EXPECT_GT(station().core->age, age + 4);
}

} // namespace
