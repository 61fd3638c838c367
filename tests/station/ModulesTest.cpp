/*
 * Runs the modules of finished rooms over simulated time and checks their pace, their limits and
 * the text that they show. Time passes in two ways: run() moves the whole station on, while
 * drain() updates a single extractor's module directly and empties its inventory as it goes. The
 * tests with several cases about fields restart the station for each, because unlocked upgrades
 * and extracted material would otherwise carry over.
 */
#include "station/grid/ResourceCell.h"
#include "station/modules/HarvesterModule.h"
#include "support/Soundness.h"
#include "support/StationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::IsEmpty;

class ModulesTest : public testing::Test, public StationFixture {
protected:
    ModulesTest() { Settings::GAME_MODE = Settings::MODE_ZEN; }

    // Null once the field is used up, which is how drain() knows that it is done. The cast throws
    // if the room is no extractor.
    static const ResourceCell* sourceOf(const Room& extractor) {
        return dynamic_cast<const HarvesterModule&>(*extractor.module).source();
    }

    // Returns the material that it got, which is carried off as it comes.
    static int drain(Room& extractor, int attempts = 100) {
        int taken = 0;
        // The limit on attempts matters for a field that never runs out, where the source would
        // not become null.
        for (; attempts > 0 && sourceOf(extractor); --attempts) {
            // A little more than the time for one piece, so that rounding cannot leave a step just
            // short. Over 100 steps the excess adds up to 0.1, too little for an extra piece.
            extractor.module->update(1.001 / Settings::HARVESTER_SPEED);
            // The inventory is emptied after each step because a full extractor stops working.
            for (; extractor.inventory->has(Resource::material); ++taken)
                extractor.inventory->remove(Resource::material);
        }
        return taken;
    }
};

TEST_F(ModulesTest, ProducersKeepTheirPaceAndStopWhenFull) {
    settle();
    const struct {
        CellType type;
        Resource product;
        double seconds;
    } producers[] = {{CellType::harvester, Resource::material, 25},
                     {CellType::reactor, Resource::energy, 40},
                     {CellType::garden, Resource::rawfood, 20},
                     {CellType::kitchen, Resource::food, 10}};
    for (const auto& [type, product, seconds] : producers) {
        SCOPED_TRACE(Settings::getRoomName(type));
        Room& room = type == CellType::harvester ? finished.placeExtractor() : finished.place(type);
        // More sludge than the kitchen can hold, so it starts with as much as fits and does not
        // run out before it is full.
        if (type == CellType::kitchen)
            room.inventory->add(Resource::rawfood, 9);

        // Stops just before the second piece is due and then steps just past it. The extractor, at
        // 25 seconds a piece, has one at 49.8 seconds and two at 50.2.
        run(2 * seconds - 0.2);
        EXPECT_EQ(room.inventory->get(product), 1);
        run(0.4);
        EXPECT_EQ(room.inventory->get(product), 2);
        // Time enough for three more pieces, but the fourth fills the room and work stops there.
        run(3 * seconds);
        EXPECT_EQ(room.inventory->get(product), 4);
        EXPECT_FALSE(room.module->active());
    }
}

TEST_F(ModulesTest, SludgeAndFoodShareAKitchensPlaces) {
    settle();
    Room& kitchen = finished.place(CellType::kitchen);
    kitchen.inventory->add(Resource::food, 3);
    EXPECT_EQ(kitchen.module->info(), "needs sludge from garden");
    // Three food leave one of the four places free, so one of the three sludge gets in.
    EXPECT_EQ(kitchen.inventory->add(Resource::rawfood, 3), 1);
    EXPECT_EQ(kitchen.module->info(), "processing sludge");
    // Cooking turns the last sludge into food, which takes the same place, so the kitchen stays
    // full.
    run(11);
    EXPECT_EQ(kitchen.module->info(), "at maximum capacity");
    EXPECT_FALSE(kitchen.inventory->hasRoom(Resource::rawfood));
}

TEST_F(ModulesTest, AFieldYieldsMoreWithEachUpgrade) {
    // The first upgrade does not touch the yield and shows the plain field of 21. With the last
    // one the field is still whole after 100 pieces, the number of attempts that drain() makes.
    const struct {
        Upgrade upgrade;
        int yield;
        const char* info;
    } cases[] = {{Upgrade::minionSpeed, 21, "particle field depleted "},
                 {Upgrade::betterHarvesters, 25, "particle field depleted "},
                 {Upgrade::infiniteMaterials, 100, "21 material remaining in field "}};
    for (const auto& [upgrade, yield, info] : cases) {
        restart();
        station().unlockUpgrade(upgrade);
        Room& extractor = finished.placeExtractor();
        EXPECT_EQ(drain(extractor), yield);
        EXPECT_EQ(station().materialsExtracted, yield);
        EXPECT_EQ(extractor.module->info(), info);
    }
}

TEST_F(ModulesTest, AnExtractorWhoseFieldAnotherDrainedLeavesWhatWasBuiltThereAlone) {
    const CellPos field{-1, -6};
    for (const CellPos side : {CellPos{-4, -5}, CellPos{2, -5}})
        finished.growToward(side);
    Room& first = finished.place(CellType::harvester, field);
    Room& second = finished.place(CellType::harvester, field);
    // Both extractors have to hold the same field before the first drains it, or the rest would
    // test nothing.
    ASSERT_EQ(sourceOf(first), station().get(field));
    ASSERT_EQ(sourceOf(second), station().get(field));

    drain(first);
    ASSERT_EQ(station().get(field), nullptr);
    const auto corridor = std::make_shared<Cell>(CellType::floor);
    // Something new is built on the field's place, which the second extractor must not clear away
    // when it finishes.
    station().set(field, corridor);

    // Enough for two completions, of which the second has no field left to go by.
    second.module->addProgress(2.5);
    // No time passes, so the progress added above is what gets worked off.
    second.module->update(0);
    EXPECT_EQ(station().get(field), corridor.get());
    EXPECT_EQ(second.inventory->get(Resource::material), 0);
    // The second extractor still adds one to the count, although its inventory got nothing.
    EXPECT_EQ(station().materialsExtracted, 21 + 1);
}

TEST_F(ModulesTest, QuartersTakeTurnsUpToTheCrewThatTheyHouse) {
    settle();
    Room& older = finished.place(CellType::barrack);
    const auto feed = [this](Room& quarters) {
        quarters.inventory->add(Resource::food, 2);
        run(5.2);
    };
    tick();
    EXPECT_EQ(older.module->info(), "needs 2 food to produce minion ");
    for (int meal = 0; meal < 3; ++meal)
        feed(older);
    // The crew starts at one, and three meals make it four, the most that one barrack allows.
    EXPECT_EQ(station().numMinions, 4);

    Room& newer = finished.place(CellType::barrack);
    run(6);
    for (const int crew : {5, 6}) {
        // The older quarters stay full while the newer ones bring the crew from four to six, so
        // the two do not both make a minion for the same free place.
        EXPECT_EQ(older.module->info(), "at maximum capacity ");
        feed(newer);
        EXPECT_EQ(station().numMinions, crew);
    }

    station().minions.back()->takeDamage(1);
    run(6);
    // One place is free again. As the two answers must differ, exactly one of the quarters asks
    // for food.
    EXPECT_NE(older.inventory->hasRoom(Resource::food), newer.inventory->hasRoom(Resource::food));
}

TEST_F(ModulesTest, MonolithsGiveTheirMinionsOnWalkableCells) {
    restart("map_plus");
    settle(0);
    for (Room* room : {station().rooms[1], station().rooms[4]}) {
        // 12.5 percent is shown as 13, as the half is exact in binary and rounds up.
        room->module->addProgress(0.125);
        EXPECT_THAT(room->module->info(), testing::EndsWith(" \n13% decoded "));
        room->module->addProgress(1);
    }
    run(5);

    EXPECT_TRUE(runtime.machine.host().logged("got upgrade: instabuilders"));
    // Twelve minions are present, but four of them are not counted in numMinions, which is eight.
    EXPECT_EQ(station().minions.size(), 2u + 4 + 6);
    EXPECT_EQ(station().numMinions, 2 + 6);
    for (const Minion* minion : station().minions)
        EXPECT_TRUE(minion->currentCell->walkable);
    EXPECT_THAT(findFaults(station()), IsEmpty());
}

} // namespace
