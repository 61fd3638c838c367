/*
 * Saves a small station as a table of JSON objects, changes the table and loads it again. The
 * constructor plays a game that contains each saved class, and the tests share its table: one
 * checks the names and keys, others rewrite it in ways that must still load, and the last two
 * damage it in ways that must raise a LoadError. An object's id is its index in the table, and
 * references are such ids, with -1 for none.
 */
#include "platform/Random.h"
#include "population/Spawner.h"
#include "population/actors/EnemyPyramid.h"
#include "population/actors/EnemyScout.h"
#include "population/actors/EnemyWorm.h"
#include "population/actors/InstaBuilder.h"
#include "support/SavedStation.h"
#include "support/Soundness.h"
#include "support/StationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

namespace {

using nlohmann::json;
using testing::IsEmpty;

// Stands before the class path in each object's "t". The tests write the paths without it.
const std::string PREFIX = "com.brimvale.games.kettlewick.";

// Splits at white space into a set, so a trailing space, a repeated word or a different order
// makes no difference. The key lists below rely on this when they are joined together.
std::set<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Keys whose values are ids, either a single one or a list. Whatever renumbers the table must go
// by these, since an id looks like any other number. A new saved reference has to be added here,
// or it would keep its old id.
const std::set<std::string> REFERENCES = words(
    "cells rooms minions enemies queue spawner core station entrance doorstep inventory module room cell "
    "source monolithRoom task minion currentCell shooter target homeRoom sourceRoom targetCell");

bool isReference(const json& object, const std::string& key) {
    // In a spawn item the value under "minion" is not an id, so it must not be renumbered.
    return REFERENCES.contains(key) && !(key == "minion" && object["t"] == PREFIX + "_Spawner.SpawnItem");
}

// As another program might write it: keys in any order, every number a real, and white space.
std::string writeLoosely(const json& value, Random& random) {
    if (value.is_number())
        return json(value.get<double>()).dump();
    if (!value.is_structured())
        return value.dump();

    std::vector<std::string> parts;
    // For a list, items() gives the index as the key, which is left out here.
    for (const auto& [key, item] : value.items())
        parts.push_back((value.is_object() ? '"' + key + "\" : " : "") + writeLoosely(item, random));
    // The keys of an object may come in any order, but a list keeps its own, because the position
    // has a meaning there.
    if (value.is_object())
        random.shuffle(parts);

    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ",\n") + part;
    return value.is_object() ? '{' + text + '}' : '[' + text + ']';
}

// A small game that holds an object of every saved class, and its table.
class PersistenceTest : public testing::Test, public StationFixture {
protected:
    PersistenceTest() {
        runtime.machine.setRecording(false);
        // What follows puts each class into the station at least once: one room for each module,
        // one minion for each task type, three kinds of enemy and things waiting in the spawner. A
        // class that is added to the saved ones needs a place here and in the list of expected
        // keys.
        settle(6);
        finished.placeExtractor();
        for (const CellType type :
             {CellType::reactor, CellType::garden, CellType::kitchen, CellType::weapon, CellType::barrack})
            finished.place(type);
        finished.reach(*station().rooms[1]);
        // Leaves a building site in the station, so that the construction tasks have something to
        // work on.
        unfinished.place(CellType::reactor);
        station().unlockUpgrade(Upgrade::weaponRange);

        for (const TaskType type : TaskManager::taskTypes)
            hire(type);
        station().addMinion(std::make_unique<InstaBuilder>(station(), *station().core->doorstep));
        // The worm goes first, and a later test finds it as enemies[0].
        station().addEnemy(std::make_unique<EnemyWorm>(Point{-1, 0}));
        station().addEnemy(std::make_unique<EnemyScout>(Point{3, 3}));
        station().addEnemy(std::make_unique<EnemyPyramid>(Point{5, 0}));
        // These have to be still waiting in the queue after the run below, or no spawn item would
        // be saved.
        station().spawner->spawnMinion(*station().core->doorstep, 2);
        station().spawner->spawnResource(*station().core, Resource::food, 2);
        run(1.2);
        // Each test gets its own table from a new game, so it may change it freely.
        table = json::parse(saveStation(station()));
    }

    // Gives the first object of the class. If there is none, the result is the size of the table,
    // which is no valid id, and at() in record() then throws.
    static int idOf(const json& objects, const std::string& path) {
        const auto found =
            std::ranges::find_if(objects, [&](const json& object) { return object["t"] == PREFIX + path; });
        return static_cast<int>(found - objects.begin());
    }

    int id(const std::string& path) const { return idOf(table, path); }
    // Refers into the table itself, so writing to the result changes what is saved. Adding objects
    // to the table can leave such a reference dangling.
    json& record(const std::string& path) { return table.at(static_cast<std::size_t>(id(path)))["data"]; }
    // Follows an id to the data of the object that it names. With -1 the conversion gives a huge
    // index, and at() throws.
    json& referent(const json& reference) { return table.at(reference.get<std::size_t>())["data"]; }

    // The table as it is after a load, which forgets a few things that are written all the same.
    static json reloaded(const std::string& text, int stationId = 0) {
        // The station must stand at the given id. Saving again numbers the objects afresh, so the
        // result does not depend on the order of the ids in the text.
        return json::parse(saveStation(*Deserializer::deserializeObjects(text, stationId)));
    }

    json table;
};

TEST_F(PersistenceTest, EveryClassIsSavedUnderItsPathWithItsKeys) {
    const std::string cell =
        "x y type spawnProgress constructed isEntrance walkable enemy renderable links potentialDoors ";
    const std::string grid = "cells offsetX offsetY ";
    const std::string room = grid + "entrance station price inventory allCellsSpawned age "
                                    "constructionProgress doorstep module constructionPriority shape ";
    const std::string module = "room progress minionCount produces ";
    const std::string actor = "x y z hp age maxHp armed ";
    const std::string minion =
        actor + "station task currentCell speed progress offsetX offsetY carrying shooter";
    const std::string enemy = actor + "type velocity shooter instantShot speed ";
    const std::string task = "station minion type homeRoom sourceRoom targetCell recalcCooldown inHomeRoom ";
    const std::string haul = task + "homeType sourceType";
    const std::map<std::string, std::string> expected{
        {"grid.Station",
         grid +
             "spawner core minions enemies rooms hasBuiltBarracks upgrades materialsExtracted baseRoomCount"},
        {"grid.Cell", cell},
        {"grid.ResourceCell", cell + "value"},
        {"grid.Room", room},
        {"grid.Core", room + "constructionDelay"},
        {"grid.MonolithRoom", room + "upgrade"},
        {"Inventory", "max resources room"},
        {"Spawner", "station queue"},
        {"_Spawner.SpawnItem", "resource cell room minion delay offsetX offsetY"},
        {"modules.ReactorModule", module},
        {"modules.GardenModule", module},
        {"modules.KitchenModule", module},
        {"modules.HarvesterModule", module + "source"},
        {"modules.WeaponModule", module + "checkCooldown"},
        {"modules.MonolithModule", module + "checkCooldown monolithRoom unlocked"},
        {"modules.BarrackModule", module + "producingMinion numBarracks minionsProduced countCooldown"},
        {"actors.Minion", minion},
        {"actors.InstaBuilder", minion},
        {"actors.EnemyWorm", enemy},
        {"actors.EnemyScout", enemy + "queuedSound frame"},
        {"actors.EnemyPyramid", enemy + "zTime"},
        {"actors.Shooter", "target scanCooldown shootCooldown damage shootDuration reloadDuration scanDelay "
                           "shooting sourceX sourceY distanceSquared rangeSquared sfx"},
        {"tasks.IdleTask", task},
        {"tasks.ReactorTask", task},
        {"tasks.WeaponTask", task},
        {"tasks.ResearchTask", task},
        {"tasks.SupplyKitchenTask", haul},
        {"tasks.ConstructionTask", haul},
        {"tasks.InstantConstructionTask", haul},
    };

    // Collects the keys of all objects of a class, so a key that just some of them write would
    // show up too.
    std::map<std::string, std::set<std::string>> written;
    for (const json& object : table) {
        // An object consists of its class under "t" and its fields under "data", and nothing else.
        ASSERT_EQ(object.size(), 2u);
        for (const auto& field : object["data"].items())
            written[object["t"]].insert(field.key());
    }
    // The count comes before the loop because looking up a missing path there would add it to the
    // map. Together the two show that no class is missing and none is unexpected.
    EXPECT_EQ(written.size(), expected.size());
    for (const auto& [path, keys] : expected)
        EXPECT_EQ(written[PREFIX + path], words(keys)) << path;

    EXPECT_EQ(id("grid.Station"), 0);
    // One flag for each upgrade. The constructor unlocked weaponRange alone, which is the first of
    // the eight.
    EXPECT_EQ(record("grid.Station")["upgrades"].dump(), "[1,0,0,0,0,0,0,0]");
    // Amounts by the number of the resource; material is at index 1.
    EXPECT_EQ(record("Inventory")["resources"].dump(), "[0,10,15,0,8,0,0,0]");
    EXPECT_EQ(record("grid.Room")["price"].dump(), R"({"energy":1,"food":0,"material":1})");
    // A module that makes nothing writes -1 here. It is the same sign that a missing reference
    // has, though this is no id.
    EXPECT_EQ(record("modules.WeaponModule")["produces"], -1);
    EXPECT_EQ(record("actors.InstaBuilder")["shooter"], -1);
    EXPECT_EQ(json::parse(waves.serialize()).dump(),
              R"({"cooldown":150,"enabled":false,"warned":false,"wave":-1})");
}

TEST_F(PersistenceTest, ALoadKeepsEverythingWhateverTheOrderOfIdsAndKeysAndTheFormOfNumbers) {
    // A fixed seed, so a failure can be repeated.
    Random random(7);
    // Maps old ids to new ones. It starts as 0, 1, 2 and so on and is then shuffled, so no two
    // objects get the same id.
    std::vector<int> newIds(table.size());
    std::iota(newIds.begin(), newIds.end(), 0);
    random.shuffle(newIds);
    const auto renumber = [&](json& reference) {
        // No object has the id -1, so it stays as it is.
        if (reference != -1)
            reference = newIds.at(reference);
    };

    json shuffled = table;
    for (std::size_t oldId = 0; oldId < table.size(); ++oldId) {
        // Puts the copy at its new place first; the references are then rewritten in that copy,
        // while the table keeps its old numbers for the comparison.
        json& object = shuffled[static_cast<std::size_t>(newIds[oldId])] = table[oldId];
        for (const auto& [key, value] : object["data"].items())
            if (isReference(object, key))
                std::ranges::for_each(value, renumber);
    }

    // These few are written, but start afresh.
    for (json& object : table)
        for (const auto& [key, fresh] :
             {std::pair{"checkCooldown", json(0)}, {"frame", 0}, {"queuedSound", false}})
            if (object["data"].contains(key))
                object["data"][key] = fresh;
    // The station no longer has the id 0 but newIds[0]. An empty diff means that both tables
    // agree, and otherwise its text names the places that differ. The reals compare equal to the
    // integers of the same value.
    EXPECT_EQ(json::diff(table, reloaded(writeLoosely(shuffled, random), newIds[0])), json::array());
}

TEST_F(PersistenceTest, TheOdditiesOfOtherWritersAreAccepted) {
    json& cells = record("grid.Station")["cells"];
    const std::size_t cellCount = cells.size();
    // The station's list is one cell short, yet the load has to bring back the full count.
    cells.erase(cellCount - 1);
    // A number written as a string is read as the number.
    record("Inventory")["resources"][1] = "3";
    // The missing x becomes 0, and the extra key is ignored.
    record("actors.EnemyWorm")["velocity"] = {{"y", 2}, {"length", 2}};
    // A null progress is accepted and leaves the core unfinished. With a delay of 0.5 it is still
    // so right after the load and finished after 0.6 seconds.
    record("grid.Core").update({{"constructionProgress", nullptr}, {"constructionDelay", 0.5}});

    // From here on station() and stock() stand for the loaded game, not the one that the
    // constructor played.
    build.reset(loadStation(table.dump()));
    EXPECT_EQ(station().cellsOrdered().size(), cellCount);
    EXPECT_EQ(stock().get(Resource::material), 3);
    EXPECT_EQ(station().enemies[0]->velocity, (Point{0, 2}));
    EXPECT_FALSE(station().core->constructed());
    run(0.6);
    EXPECT_TRUE(station().core->constructed());
    EXPECT_THAT(findFaults(station()), IsEmpty());
}

TEST_F(PersistenceTest, ADamagedFieldIsRefusedAndLeavesTheSettingsAlone) {
    // The first number that is no longer an id, as the last object has size - 1.
    const int size = static_cast<int>(table.size());
    const struct {
        const char* path;
        const char* key;
        // A value in braces, such as {-1}, is a list with one element; a bare one is a plain
        // number.
        json value;
    } damages[] = {
        // Ids out of range, and required references that are missing.
        {"grid.Station", "core", size},
        {"grid.Station", "spawner", -1},
        {"grid.Station", "minions", {-1}},
        {"actors.Shooter", "target", -2},
        {"actors.Minion", "task", -1},
        {"actors.Minion", "currentCell", 1e30},
        {"grid.Room", "doorstep", -1},
        {"_Spawner.SpawnItem", "cell", -1},
        // Objects of the wrong class, or in the wrong place.
        {"grid.Station", "core", id("grid.Room")},
        {"grid.Station", "rooms", {id("grid.Room")}},
        {"grid.Station", "enemies", {id("actors.EnemyWorm"), id("actors.EnemyWorm")}},
        {"grid.Room", "inventory", id("grid.Room")},
        {"grid.Room", "inventory", id("Inventory")},
        {"grid.MonolithRoom", "module", -1},
        {"modules.HarvesterModule", "source", id("grid.Cell")},
        {"modules.BarrackModule", "room", id("grid.Core")},
        {"tasks.IdleTask", "minion", id("actors.InstaBuilder")},
        {"tasks.WeaponTask", "homeRoom", id("grid.Core")},
        {"grid.ResourceCell", "type", 7},
        // Enumerations out of range.
        {"grid.Cell", "type", 12},
        {"grid.MonolithRoom", "upgrade", 8},
        {"actors.Minion", "carrying", 7},
        {"actors.Shooter", "sfx", 39},
        {"tasks.IdleTask", "type", 6},
        {"modules.GardenModule", "produces", -2},
        // Rooms without cells or entrance.
        {"grid.Room", "cells", json::array()},
        {"grid.Room", "entrance", -1},
        {"grid.Room", "entrance", id("grid.ResourceCell")},
        // Numbers that would make a loop endless or an index wild.
        {"modules.ReactorModule", "progress", 1e17},
        {"actors.Minion", "progress", 1e300},
        {"Inventory", "resources", {0, 2e9}},
        {"grid.Room", "shape", 7},
        {"grid.Cell", "x", 70000},
        // Values of the wrong kind.
        {"actors.EnemyWorm", "hp", nullptr},
        {"actors.EnemyWorm", "velocity", 3},
        {"grid.Cell", "links", "none"},
        {"grid.Cell", "walkable", json::object()},
    };

    // The upgrade unlocked in the constructor has already raised the weapon range. Going back to
    // the defaults makes any change by a load visible.
    Settings::restoreDefaults();
    for (const auto& [path, key, value] : damages) {
        // Changes one field at a time and keeps its old value. at() throws if the key does not
        // exist, so a misspelt case cannot pass unnoticed.
        const json sound = std::exchange(record(path).at(key), value);
        EXPECT_THROW(loadStation(table.dump()), LoadError) << path << ' ' << key << ' ' << value;
        // Puts the old value back, so that the next case fails for its own damage and not for this
        // one.
        record(path)[key] = sound;
    }
    // Not one of the refused loads applied the saved upgrade, so the range is still the default 3.
    EXPECT_EQ(Settings::WEAPON_RANGE, 3);
    // The repaired table loads, and now the upgrade takes effect. This also shows that the cases
    // above were refused for their damage alone.
    loadStation(table.dump());
    EXPECT_EQ(Settings::WEAPON_RANGE, 3.3);
}

TEST_F(PersistenceTest, ADamagedTableIsRefused) {
    // The functions change the fixture's table in place and look up their ids when they run, so
    // they need a sound table each time.
    const std::map<std::string, std::function<void()>> damages{
        {"an unknown class", [&] { table[1]["t"] = PREFIX + "grid.Castle"; }},
        {"a record that is none", [&] { table[1] = 4; }},
        {"a missing field", [&] { record("grid.Room").erase("price"); }},
        {"no station first", [&] { std::swap(table[0], table[1]); }},
        {"two stations",
         [&] {
             // The size is the id that the copy gets on the next line, so it has to be read before
             // the copy is added. The spawner then leads to a second station.
             record("Spawner")["station"] = table.size();
             table.push_back(json(table[0]));
         }},
        {"a monolith with nowhere to stand",
         [&] {
             // The list holds ids, so each cell is reached through referent().
             for (const json& cell : record("grid.MonolithRoom")["cells"])
                 referent(cell)["walkable"] = false;
         }},
        {"a building site of wreckage",
         [&] {
             // Two steps lead from the last room, the unfinished reactor, to its entrance: from
             // the station to the room and from the room to the cell.
             referent(referent(record("grid.Station")["rooms"].back())["entrance"])["type"] = CellType::enemy;
         }},
        {"an endless chain of targets",
         [&] {
             json worm = table[static_cast<std::size_t>(id("actors.EnemyWorm"))];
             json shooter = table[worm["data"]["shooter"].get<std::size_t>()];
             // The first worm's shooter aims at the object that is about to be added.
             referent(worm["data"]["shooter"])["target"] = table.size();
             for (int link = 2000; link > 0; --link) {
                 // Each round adds a worm and its shooter. In a table of n objects the worm gets
                 // the id n, its shooter n + 1, and that shooter aims at n + 2, the worm of the
                 // next round.
                 worm["data"]["shooter"] = table.size() + 1;
                 // In the last round the target is -1. The chain does end, but 2000 links are more
                 // than a load accepts.
                 shooter["data"]["target"] = link > 1 ? json(table.size() + 2) : json(-1);
                 table.insert(table.end(), {worm, shooter});
             }
         }},
    };

    const json sound = table;
    for (const auto& [what, damage] : damages) {
        // Starts from the undamaged copy, so the damages do not add up and their order does not
        // matter.
        table = sound;
        damage();
        EXPECT_THROW(loadStation(table.dump()), LoadError) << what;
    }
    // Texts that hold no table: an empty one, an empty list, an object in place of a list, a table
    // cut off in the middle and lists nested 50,000 deep. Each must end in a LoadError, not in
    // another exception or an overflowing stack.
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string("{}"), sound.dump().substr(0, 5000),
          std::string(50'000, '[') + std::string(50'000, ']')})
        EXPECT_THROW(loadStation(text), LoadError) << text.substr(0, 20);
}

} // namespace
