/*
 * Checks the conditions that tutorial steps and missions wait for, by bringing a station to the
 * point just before a condition holds and then just past it. The fixture supplies the station, the
 * waves and the tutorial, and holds ties a fresh condition to them and asks it at once. Most of
 * the checking is driven by tables whose rows pair a condition with the state it needs. Conditions
 * that compare with an earlier moment are initialised by hand instead.
 */
#include "platform/Strings.h"
#include "progress/conditions/EnemyConditions.h"
#include "progress/conditions/StationConditions.h"
#include "progress/conditions/TutorialConditions.h"
#include "station/grid/ResourceCell.h"
#include "station/modules/HarvesterModule.h"
#include "support/ProgressFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ConditionsTest : public testing::Test, public ProgressFixture {
protected:
    // Init and test run back to back on a temporary, so nothing can happen between them. A
    // condition that has to remember what was there at init cannot be tested through this helper.
    bool holds(Requirement&& condition) const {
        condition.init(managers, &step, &tutorial);
        return condition.test();
    }

    TutorialStep step;
};

TEST_F(ConditionsTest, CountsIncludeTheirLimitFromBothSides) {
    settle(3);
    Room& kitchen = finished.place(CellType::kitchen);
    kitchen.inventory->add(Resource::food, 3);
    // The food in this unfinished kitchen must not be counted, so the last row of the table
    // expects 3 and not 4. The kitchen itself does count as a room: 3 settled and 2 kitchens make
    // 5.
    unfinished.place(CellType::kitchen).inventory->add(Resource::food, 1);
    for (const TaskType task :
         {TaskType::construction, TaskType::construction, TaskType::idle, TaskType::idle})
        hire(task);
    // Settling brings a crew of two, so four hired minions make six. Two of those were hired as
    // builders, and this one from the crew is the third.
    assign(*station().minions.front(), TaskType::construction);
    setWave(1, Wave::attacking);
    setStock(Resource::energy, 7);
    station().core->age = 90;
    station().materialsExtracted = 140;

    const struct {
        const char* name;
        int count;
        std::function<bool(Bound)> isWithin;
    } counts[] = {
        {"rooms", 5, [&](Bound bound) { return holds(RoomCount(bound)); }},
        {"minions", 6, [&](Bound bound) { return holds(MinionCount(bound)); }},
        {"enemies", 1, [&](Bound bound) { return holds(EnemyCount(bound)); }},
        {"age", 90, [&](Bound bound) { return holds(StationAge(bound)); }},
        {"extracted", 140, [&](Bound bound) { return holds(MaterialsExtracted(bound)); }},
        {"builders", 3, [&](Bound bound) { return holds(TaskCount(TaskType::construction, bound)); }},
        {"energy", 7, [&](Bound bound) { return holds(ResourceCount(Resource::energy, bound)); }},
        {"food in built kitchens", 3,
         [&](Bound bound) { return holds(ResourceCountInRoom(Resource::food, CellType::kitchen, bound)); }},
    };
    for (const auto& [name, count, isWithin] : counts) {
        SCOPED_TRACE(name);
        // Both bounds include their limit. For 5 rooms, at least 5 and at most 5 hold, while at
        // least 6 and at most 4 do not.
        EXPECT_TRUE(isWithin(atLeast(count)));
        EXPECT_TRUE(isWithin(atMost(count)));
        EXPECT_FALSE(isWithin(atLeast(count + 1)));
        EXPECT_FALSE(isWithin(atMost(count - 1)));
    }
}

TEST_F(ConditionsTest, AWaveCountsAsReachedWhenBeatenAndAsPassedWhenTheNextHasCome) {
    // The two bounds are not opposites. At least 1 turns true when wave 1 is beaten, at most 1
    // turns false when wave 2 arrives, and in between both hold. With BETWEEN_WAVES an attack
    // makes either of them false, as in the row for wave 2 attacking, which is reached but not
    // quiet.
    const struct {
        int wave;
        Wave moment;
        bool reached, notPassed, reachedAndQuiet, notPassedAndQuiet;
    } moments[] = {
        {-1, Wave::beaten, false, true, false, true},    {0, Wave::beaten, false, true, false, true},
        {1, Wave::attacking, false, true, false, false}, {1, Wave::beaten, true, true, true, true},
        {2, Wave::attacking, true, false, false, false}, {2, Wave::beaten, true, false, true, false},
    };
    for (const auto& row : moments) {
        SCOPED_TRACE(concat("wave ", row.wave, ", beaten: ", row.moment == Wave::beaten));
        setWave(row.wave, row.moment);
        EXPECT_EQ(holds(EnemyWave(atLeast(1))), row.reached);
        EXPECT_EQ(holds(EnemyWave(atMost(1))), row.notPassed);
        EXPECT_EQ(holds(EnemyWave(atLeast(1), EnemyWave::BETWEEN_WAVES)), row.reachedAndQuiet);
        EXPECT_EQ(holds(EnemyWave(atMost(1), EnemyWave::BETWEEN_WAVES)), row.notPassedAndQuiet);
    }
}

TEST_F(ConditionsTest, EachTurnsTrueAtItsLastStepAndNoSooner) {
    const auto nothing = [] {};
    Room* site = nullptr;
    // Takes from the field until no more than the given units are left. The module gives read
    // access to its source, so the cell is looked up again in the station to draw from it. Site
    // must point to an extractor by then, or the cast throws.
    const auto drainTo = [&](int units) {
        const ResourceCell& field = *dynamic_cast<const HarvesterModule&>(*site->module).source();
        while (field.value() > units)
            static_cast<ResourceCell*>(station().get(field.getPosition()))->getResource(stock());
    };
    settle();

    // The rows build on each other.
    const struct {
        // Site carries a room from row to row: the reactor is placed, then completed, then
        // removed, and the barrack and the extractor take its place after that. Moving a row
        // breaks those behind it, and the one that kills the crew has to stay last.
        const char* name;
        std::function<bool()> isMet;
        // The first action stops right at the limit, where the condition must still be false, and
        // the second goes just past it. The delay of 2 is not over at an age of 2 but is at 2.01,
        // and the warning is not on at a cooldown of 18 but is at 17.99.
        std::function<void()> almost, last;
    } rows[] = {
        {"own delay", [&] { return holds(Delay(2)); }, [&] { step.age = 2, tutorial.reset(9); },
         [&] { step.age = 2.01; }},
        {"global delay", [&] { return holds(Delay(1, Delay::GLOBAL)); }, [&] { tutorial.reset(1); },
         [&] { tutorial.update(0.01); }},
        {"two rotations", [&] { return holds(HasRotated(2)); }, [&] { rotateByGesture(); },
         [&] { rotateByGesture(); }},
        {"substeps", [&] { return holds(WaitForSubsteps()); }, [&] { step.add(); }, [&] { step.update(); }},
        {"enemies awake", [&] { return holds(EnemySpawnEnabled()); }, nothing, [&] { setWave(-1); }},
        {"warning", [&] { return holds(SpawnWarning()); }, [&] { setWave(-1, Wave::beaten, 18); },
         [&] { setWave(-1, Wave::beaten, 17.99); }},
        {"pending room", [&] { return holds(StartBuildRoom(CellType::reactor)); },
         [&] { build.showRoom(CellType::garden); }, [&] { build.showRoom(CellType::reactor); }},
        {"placed room", [&] { return holds(HasRoom(CellType::reactor, HasRoom::PLACED)); }, nothing,
         [&] { site = &unfinished.place(CellType::reactor); }},
        {"built room", [&] { return holds(HasRoom(CellType::reactor, HasRoom::COMPLETED)); }, nothing,
         [&] { StationBuilder::complete(*site); }},
        {"missing room", [&] { return holds(MissingRoom(CellType::reactor)); }, nothing,
         [&] { station().remove(*site); }},
        {"quarters once built", [&] { return !holds(NoBarracks()); },
         [&] { site = &unfinished.place(CellType::barrack); },
         [&] { StationBuilder::complete(*site), station().remove(*site); }},
        {"low field", [&] { return holds(MaterialsLow(5)); },
         [&] { site = &finished.placeExtractor(), drainTo(6); }, [&] { drainTo(5); }},
        {"any upgrade", [&] { return holds(UnlockAnyUpgrade()) || !holds(NoUpgrades()); }, nothing,
         [&] { station().unlockUpgrade(Upgrade::minionSpeed); }},
        {"one upgrade", [&] { return holds(UnlockUpgrade(Upgrade::delaySpawn)); }, nothing,
         [&] { station().unlockUpgrade(Upgrade::delaySpawn); }},
        {"game over", [&] { return holds(GameOver()); }, nothing, [&] { killCrew(); }},
    };
    // Has to run before the rows, as one of them places an extractor.
    EXPECT_FALSE(holds(MaterialsLow(5))) << "with no extractor";
    for (const auto& [name, isMet, almost, last] : rows) {
        SCOPED_TRACE(name);
        almost();
        EXPECT_FALSE(isMet());
        last();
        EXPECT_TRUE(isMet());
    }
    EXPECT_FALSE(holds(Delay(Delay::NEVER)));
}

TEST_F(ConditionsTest, ADerelictMonolithIsNeitherOwnedNorMissing) {
    EXPECT_FALSE(holds(HasRoom(CellType::monolith, HasRoom::PLACED)));
    // Missing is not simply the opposite of placed: on this station both are false for the
    // monolith.
    EXPECT_FALSE(holds(MissingRoom(CellType::monolith)));
}

TEST_F(ConditionsTest, UpgradesFromBeforeTheStartCanBeIgnored) {
    station().unlockUpgrade(Upgrade::minionSpeed);
    UnlockAnyUpgrade any(true);
    UnlockUpgrade old(Upgrade::minionSpeed, true);
    UnlockUpgrade fresh(Upgrade::weaponRange, true);
    // Init falls between the two unlocks, because it is what tells old upgrades from new ones. It
    // works without a step or a tutorial.
    for (Requirement* condition : std::initializer_list<Requirement*>{&any, &old, &fresh})
        condition->init(managers);
    station().unlockUpgrade(Upgrade::weaponRange);

    // An upgrade that was there at init keeps this condition from being met, even though another
    // one was unlocked afterwards.
    EXPECT_FALSE(any.test());
    EXPECT_FALSE(old.test());
    EXPECT_TRUE(fresh.test());
    EXPECT_TRUE(runtime.machine.host().logged("minionSpeed was unlocked on init"));
}

} // namespace
