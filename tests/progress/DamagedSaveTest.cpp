/*
 * Spoils a real save in many ways and checks that the game logs the damage, keeps a copy and
 * starts afresh with whatever can still be read. The fixture plays and saves a zen game, a Spoiler
 * from the table damages the file, and relaunch loads it. A damaged file may cost just the game or
 * also the missions and options, which Loss tells apart. Settings are global and outlive a launch,
 * so the tests also check that they are back at their starting values.
 */
#include "support/GameDriver.h"
#include "support/SaveFile.h"
#include "support/Soundness.h"
#include "support/StationBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>

namespace {

using nlohmann::json;

// Each of these spoils the save of a zen game that has an upgrade, a mission and an option of its own.
using Spoiler = std::function<void(std::string& file)>;

Spoiler cutTo(double share) {
    return [=](std::string& file) {
        file.resize(static_cast<std::size_t>(static_cast<double>(file.size()) * share));
    };
}

// The file opens with lines of equal width: first the count, then a name, an offset and a length for each
// key.
enum Column { OFFSET = 30, LENGTH = 39, LINE_WIDTH = 49 };

Spoiler setIndex(int line, Column column, std::string number) {
    number.resize(LENGTH - OFFSET, ' ');
    return [=](std::string& file) {
        file.replace(static_cast<std::size_t>(line * LINE_WIDTH + column), number.size(), number);
    };
}

// Goes through SaveFile instead of editing bytes, so the loader finds a sound index and meets the
// bad value itself. The lambda keeps the pointers, so key and value must outlive the table, as
// literals do.
Spoiler setKey(const char* key, const char* value) {
    return [=](std::string&) { SaveFile::set(key, value); };
}

// At a JSON pointer. The station is the first of the objects.
Spoiler setField(const char* key, const char* pointer, const json& value) {
    return [=](std::string&) {
        json record = json::parse(SaveFile::get(key));
        // Throws if the pointer leads nowhere, so a renamed field fails the test instead of
        // leaving the save undamaged.
        record.at(json::json_pointer(pointer)) = value;
        SaveFile::set(key, record.dump());
    };
}

// With game, the missions and options survive. With everything, they are lost too.
enum class Loss { game, everything };

struct Damage {
    const char* name;
    Spoiler spoil;
    const char* logLine = "Failed to load station";
    Loss loss = Loss::game;

    // GoogleTest names the test after this output, so names must be unique and made of letters,
    // digits or underscores.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

// Where the damage sits decides the loss: a bad record 15 costs the game alone, a bad record 1
// costs everything. Some values are well formed but out of range, such as 2'000'000'000, which
// fits a 32-bit int, and 1e999, which is too large for a double.
const Damage DAMAGES[] = {
    {"Empty", cutTo(0), "shorter than FIELD_W", Loss::everything},
    {"NotASave", [](std::string& file) { file.assign(5000, '\xFF'); }, "bogus contents", Loss::everything},
    {"NegativeCount", setIndex(0, LENGTH, "-1"), "bogus contents", Loss::everything},
    {"HugeCount", setIndex(0, LENGTH, "999999999"), "bogus contents", Loss::everything},
    {"NegativeOffset", setIndex(1, OFFSET, "-5"), "record 1 is damaged", Loss::everything},
    {"OffsetPastTheEnd", setIndex(15, OFFSET, "999999999"), "record 15 is damaged"},
    {"LengthPastTheEnd", setIndex(15, LENGTH, "999999999"), "record 15 is damaged"},
    {"CutInHalf", cutTo(0.5), "record 15 is damaged"},

    {"LaterVersion", setKey("version", "12"), "saved version: 12"},
    {"ModeTooHigh", setKey("game_mode", "3")},
    {"ModeNegative", setKey("game_mode", "-1")},
    {"TutorialClockInfinite", setKey("tutorial_time", "1e999")},
    {"TutorialClockNoNumber", setKey("tutorial_time", "NaN")},

    {"WavesNotJson", setKey("enemies", "{")},
    {"WaveWithoutEnd", setField("enemies", "/wave", 2'000'000'000)},
    {"CountdownInfinite", setKey("enemies", R"({"wave":1,"cooldown":1e999,"enabled":true,"warned":false})")},

    {"ObjectsNotJson", setKey("objects", "[{")},
    {"ObjectsNotAList", setKey("objects", "{}")},
    {"StationOutsideTheTable", setKey("station", "99999")},
    {"StationIsSomethingElse", setKey("station", "1")},
    {"UnknownClass", setField("objects", "/1/t", "Nothing")},
    {"CoreIsTheStation", setField("objects", "/0/data/core", 0)},
    {"NoRooms", setField("objects", "/0/data/rooms", json::array())},
};

class DamagedRecordTest : public testing::Test, public GameDriver {
protected:
    DamagedRecordTest() {
        machine.graphics().recording = false;
        launch();
        // The values of a fresh game are taken before the upgrade below changes the weapon range.
        freshCells = station().numCells();
        freshRange = Settings::WEAPON_RANGE;

        game().reset(false, Settings::MODE_ZEN);
        StationBuilder::skipOpening(station());
        station().unlockUpgrade(Upgrade::weaponRange);
        Settings::COLORBLIND_ENABLED = true;
        quit();
        // Written after quit, which has saved the game by then and would otherwise replace this
        // record.
        SaveFile::set("missions", SaveFile::missionRecord({MissionType::lastManyWaves}));
    }

    std::string& file() { return machine.files().contents[SaveData::Path()]; }
    std::string& keptCopy() { return machine.files().contents[SaveData::Path() + ".damaged"]; }

    void relaunch() {
        // Drops the lines of earlier launches, so that a check of the log speaks for this launch
        // alone.
        machine.host().lines.clear();
        launch();
    }

    bool hasMission() const {
        return game().missions->getMission(MissionType::lastManyWaves).completedPreviously();
    }

    int freshCells = 0;
    double freshRange = 0;
};

class DamagedSaveTest : public DamagedRecordTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, IsLoggedAndKeptAndGivesAFreshGame) {
    const Damage& damage = GetParam();
    damage.spoil(file());
    // Copied before the launch, because the next quit writes a new save over the file.
    const std::string damaged = file();
    relaunch();

    EXPECT_TRUE(machine.host().logged(damage.logLine));
    EXPECT_TRUE(machine.host().logged("Kept the damaged save"));
    EXPECT_EQ(hasMission(), damage.loss == Loss::game);
    EXPECT_EQ(Settings::COLORBLIND_ENABLED, damage.loss == Loss::game);

    EXPECT_EQ(Settings::GAME_MODE, Settings::MODE_NORMAL);
    EXPECT_EQ(station().numCells(), freshCells);
    EXPECT_EQ(station().core->age, 0);
    EXPECT_FALSE(station().hasAnyUpgrade());
    EXPECT_EQ(Settings::WEAPON_RANGE, freshRange);

    // The fresh game must be fully playable: a new one is started, built on, saved and loaded
    // again without complaint. The single room proves that the second launch read that save, and
    // the kept copy must have survived it.
    game().reset(true, Settings::MODE_PLUS);
    EXPECT_EQ(Settings::GAME_MODE, Settings::MODE_PLUS);
    StationBuilder::skipOpening(station());
    StationBuilder(build(), StationBuilder::Finish::byCrew).place(CellType::floor);
    runSeconds(0.6);
    EXPECT_THAT(findFaults(station()), testing::IsEmpty());
    quit();

    relaunch();
    EXPECT_FALSE(machine.host().logged("Kept the damaged save"));
    EXPECT_EQ(station().roomCount(), 1);
    EXPECT_TRUE(keptCopy() == damaged);
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaveTest, testing::ValuesIn(DAMAGES), testing::PrintToStringParamName());

TEST_F(DamagedRecordTest, UnreadableMissionsCostNeitherTheGameNorTheOptions) {
    SaveFile::set("missions", "{\"missions\":");
    const std::string damaged = file();
    relaunch();

    EXPECT_TRUE(machine.host().logged("Failed to load missions"));
    EXPECT_TRUE(keptCopy() == damaged);
    EXPECT_TRUE(station().hasUpgrade(Upgrade::weaponRange));
    EXPECT_TRUE(Settings::COLORBLIND_ENABLED);
}

TEST_F(DamagedRecordTest, TheLogGivesTheReasonRightAfterTheFailure) {
    SaveFile::set("game_mode", "3");
    relaunch();
    const std::vector<std::string>& lines = machine.host().lines;
    const auto failure = std::ranges::find(lines, "Failed to load station");
    ASSERT_LT(failure + 1, lines.end());
    EXPECT_EQ(failure[1], "The reason: there is no such game mode");
}

} // namespace
