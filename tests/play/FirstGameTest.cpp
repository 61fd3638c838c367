/*
 * Plays a whole first game the way a person would, from the tutorial to the first mission, then
 * quits and checks that the save brings it back. The fixture's steps depend on each other and must
 * run in order, since each builds on the rooms, crew and messages of the one before. A Player acts
 * through the GameDriver, reads messages and works until a condition holds, while the tests look
 * at the game itself only to decide and to check. Every seed runs the complete story.
 */
#include "platform/Strings.h"
#include "play/Player.h"
#include "population/actors/Enemy.h"
#include "population/actors/Minion.h"
#include "support/Soundness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::Field;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Compared in full and in order, so a lesson that is added, reworded or moved in the game has to
// be changed here too.
const Lines LESSONS{
    "welcome.",
    "a good corridor network is the backbone of every station.",
    "rooms can only connect to corridors, not other rooms.",
    "drag a corridor from the menu above onto your station.",
    "place it adjacent to the brown tile. the outline turns white when in a valid position.",
    "once you are satisfied, tap the room to confirm.",
    "to start building, assign some minions to do construction.",
    "your minions are the white things jumping around on your station.",
    "drag them from their current idle task to construction at the bottom of the screen.",
    "good job, now do the same for the remaining minion.",
    "remember: if you start feeling cramped, expand your station with more corridors.",
    "your station will need a steady supply of resources.",
    "we have some emergency rations, but these won't last long.",
    "start by building a reactor to generate energy.",
    "drag a reactor from the menu above and connect it to your station.",
    "place the reactor adjacent but not overlapping. tap it to confirm.",
    "your minions will carry resources to rooms to build them.",
    "the counters in the lower right decrease as things are used for the build.",
    "as well as energy you will need materials.",
    "place an extractor adjacent to your station and a particle field.",
    "the particle fields are the strange undulating pink things.",
    "to rotate a room, tap with a second finger while dragging it.",
    "as their tasks are completed you will see your minions lie down.",
    "this means they are idle, waiting for something to do.",
    "now that you have energy and materials covered, one resource remains. food.",
    "food is produced by first growing sludge in the gardens.",
    "then bringing the sludge to the kitchen where it is turned into food.",
    "it is time to move sludge from the gardens into the kitchen.",
    "in the bottom of the screen you can see a list of tasks. below this you can see your minions.",
    "assign a minion by dragging it from its current task to food service.",
    "good job. you are now self sufficient.",
};

// These go by the station's clock, so they may come between any two lessons.
const Lines NEWS{
    "you are not alone in this place.",
    "when the bar at the bottom of the screen is full you will be attacked.",
    "by then it is wise to have a weapons room.",
    "that sound means attack is imminent.",
    "it seems they were harmless scouts, but you have been discovered now.",
    "the next wave will not be as harmless.",
};

// From an empty data folder, by fingers alone. Each seed deals other shapes and other battles.
class FirstGameTest : public testing::TestWithParam<int> {
protected:
    FirstGameTest() { launch(); }

    void launch() {
        driver.launch();
        // A fresh player starts with no messages, so after a second launch only what that launch
        // shows is counted.
        player.emplace(driver);
    }

    const Game& game() const { return driver.game(); }
    const Station& station() const { return driver.station(); }
    const EnemyManager& waves() const { return *game().enemies; }
    Planner planner() const { return Planner(driver.build()); }

    // In the order in which they first came up, as one that is interrupted comes back.
    Lines shownOf(const Lines& lines) const {
        Lines shown;
        // A message is added only while the list holds it more often than the result does. The
        // second showing of an interrupted lesson finds 1 against 1 and is skipped, and a message
        // outside the list finds 0 against 0.
        for (const std::string& message : player->messages())
            if (std::ranges::count(lines, message) > std::ranges::count(shown, message))
                shown.push_back(message);
        return shown;
    }

    // What a player would miss if it were not saved.
    Lines describeGame() const {
        // Facts are kept as text, so a mismatch names what was lost. They are compared in order,
        // which means rooms and minions must also come back in the same order.
        Lines facts{concat("age ", station().core->age), waves().serialize()};
        for (const Room* room : station().rooms)
            facts.push_back(concat(Settings::getRoomName(room->type()), " at ", room->entrance->x, ", ",
                                   room->entrance->y, " with ", room->inventory->get(Resource::material),
                                   ", ", room->inventory->get(Resource::energy), ", ",
                                   room->inventory->get(Resource::food)));
        for (const Minion* minion : station().minions)
            facts.push_back(concat("minion at ", minion->x, ", ", minion->y));
        return facts;
    }

    void finishBuilding(const Player::Roster& roster = {TaskType::construction}) {
        player->workUntil("building", roster,
                          [this] { return std::ranges::all_of(station().rooms, &Room::constructed); });
    }

    void learnToBuild() {
        player->read("drag a corridor");
        // A fatal assertion leaves only this method, so the caller wraps the call to stop the test
        // as well. It guards the dereference in the next line.
        ASSERT_TRUE(game().tutorial->highlightRoom());
        const Footprint outline = footprintOf(*game().tutorial->highlightRoom());
        player->dragOut(CellType::floor, outline);
        player->read("place it adjacent");
        player->fit(outline);
        player->read("once you are satisfied");
        player->confirm();

        player->read("drag them from their current idle task");
        player->moveMinion(TaskType::idle, TaskType::construction);
        player->read("good job, now do the same");
        player->moveMinion(TaskType::idle, TaskType::construction);
    }

    void learnEnergyAndMaterials() {
        player->read("drag a reactor");
        // Turning a room is taught only with the extractor, so the spot for the reactor must be
        // one that fits without it. If there is none, value() throws and the test fails.
        const Footprint byCore =
            planner().findSpot(CellType::reactor, Planner::Turning::notLearnedYet).value();
        player->dragOut(CellType::reactor, byCore);
        player->read("place the reactor");
        player->fit(byCore);
        player->confirm();
        player->read("the counters in the lower right");
        finishBuilding();

        player->read("place an extractor");
        const Footprint byField = player->makeSpaceFor(CellType::harvester);
        player->dragOut(CellType::harvester, byField);
        // Read while the room is still being dragged, as the lesson is about turning it at that
        // moment.
        player->read("to rotate a room");
        player->fit(byField);
        player->confirm();
        finishBuilding();
    }

    void learnFood() {
        player->read("then bringing the sludge");
        player->place(CellType::floor);
        player->place(CellType::garden);
        // The garden has to stand before the kitchen is placed, in the order the lessons tell it.
        finishBuilding();
        player->place(CellType::kitchen);
        finishBuilding();

        player->read("assign a minion by dragging it");
        player->moveMinion(TaskType::construction, TaskType::supply);
        player->read("good job. you are now self sufficient.");
    }

    void meetTheScouts() {
        player->place(CellType::weapon);
        player->workUntil("the warning", {TaskType::construction}, [this] {
            // Either sign will do: the wave may already have come, or its cooldown has dropped
            // below the warning time.
            return waves().wave() >= 0 || waves().cooldown() < Settings::SPAWN_WARNING_TIME;
        });
        player->read("the next wave will not be as harmless.");
        // Looked up right after the message and before the building work goes on, while the scouts
        // are still there.
        EXPECT_THAT(station().enemies, Contains(Field(&Enemy::type, EnemyType::scout)));
        finishBuilding();
    }

    void beatTheWorms() {
        player->place(CellType::floor);
        player->place(CellType::barrack);
        // The worms are the wave after the scouts, so its number has to be above 0. The weapons
        // are manned only once it has come.
        player->workUntil("the worms", {TaskType::construction}, [this] { return waves().wave() > 0; });
        EXPECT_THAT(station().enemies, Contains(Field(&Enemy::type, EnemyType::worm)));
        player->workUntil("victory", {TaskType::weapons}, [this] { return station().enemies.empty(); });
        EXPECT_EQ(waves().completedWave(), 1);
    }

    void growTheCrew() {
        finishBuilding({TaskType::supply, TaskType::construction});
        player->place(CellType::weapon);
        // Supply alone is staffed here, and the wait ends when the crew counts exactly four.
        player->workUntil("a larger crew", {TaskType::supply}, [this] { return station().numMinions == 4; });
        finishBuilding({TaskType::supply, TaskType::construction});
    }

    void researchAMonolith() {
        // Corridors are added one at a time, with the plan looked at afresh after each, so their
        // number depends on the map the seed dealt.
        while (!planner().reachesMonolith())
            player->place(CellType::floor);
        finishBuilding({TaskType::reactor, TaskType::construction});
        player->workUntil("research", {TaskType::research}, [this] { return station().hasAnyUpgrade(); });

        // The research completes the first mission, and the menu with the mission list has to open
        // for it and close again before the last message can be read.
        player->waitUntil("the mission list", [this] { return game().gui->inMenu(); });
        driver.runSeconds(3);
        EXPECT_TRUE(player->sees("research any monolith"));
        player->waitUntil("play to go on", [this] { return !game().gui->inMenu(); });
        player->read("the monolith trembles.");
    }

    // Declared before the player, who is built on it and so must be destroyed first.
    GameDriver driver{static_cast<std::uint64_t>(GetParam())};
    std::optional<Player> player;
};

INSTANTIATE_TEST_SUITE_P(Seeds, FirstGameTest, testing::Values(1, 2, 3));

TEST_P(FirstGameTest, LeadsThroughTheTutorialToTheFirstMissionAndIsThereAgainNextTime) {
    player->startNewGame("normal");
    // Without this wrapper a fatal failure inside the helper would end the helper only, and the
    // test would carry on with no room built.
    ASSERT_NO_FATAL_FAILURE(learnToBuild());
    learnEnergyAndMaterials();
    learnFood();
    EXPECT_THAT(shownOf(LESSONS), ElementsAreArray(LESSONS));

    meetTheScouts();
    beatTheWorms();
    growTheCrew();
    researchAMonolith();
    EXPECT_THAT(shownOf(NEWS), ElementsAreArray(NEWS));
    // The steps above must between them have built every type in the build menu. A new type fails
    // here until some step places it.
    for (const CellType type : BuildManager::cellTypes)
        EXPECT_THAT(station().rooms, Contains(testing::Property(&Room::type, type)));
    EXPECT_THAT(findFaults(station()), IsEmpty());

    player->goHome();
    // Noted before the back key and its frame, so the game must stand still from here until it is
    // saved.
    const Lines left = describeGame();
    const double age = station().core->age;
    driver.machine.input().pressBackKey();
    driver.runFrames();
    EXPECT_TRUE(driver.machine.host().quitRequested);
    driver.quit();

    launch();
    EXPECT_THAT(describeGame(), ElementsAreArray(left));
    EXPECT_TRUE(station().hasAnyUpgrade());
    // The mission completed before quitting must still count as completed, or the research would
    // be celebrated again.
    EXPECT_EQ(game().missions->getCompletedLevel(), 0);

    player->resume();
    driver.runSeconds(20);
    // At normal speed 20 seconds add 20 to the age. The margin of 2 leaves room for a short delay,
    // but not for the mission list opening again.
    EXPECT_GT(station().core->age, age + 18) << "Play has to go on, without a second celebration";
    EXPECT_THAT(player->messages(), testing::Not(Contains("welcome.")));
}

} // namespace
