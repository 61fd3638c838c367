/*
 * Runs the whole game on a fake machine and checks when it saves, what the file holds and what a
 * later launch makes of it. Most tests launch, change the game or the static Settings, save or
 * quit, and then look at the file, the count of completed writes or the relaunched game. Time runs
 * on the machine's clock, and a save within half a second of the last is put off, so tests let 0.6
 * seconds pass where a write has to go through. Files outlive quit, which is how one launch hands
 * its state to the next.
 */
#include "progress/SaveManager.h"

#include "population/actors/Minion.h"
#include "support/GameDriver.h"
#include "support/SaveFile.h"
#include "support/StationBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>
#include <tuple>

namespace {

using enum MissionType;
using testing::ElementsAre;

class SaveManagerTest : public testing::Test, public GameDriver {
protected:
    // A reference to the stored text itself, so a test that wants to compare with an older state
    // has to copy it first.
    std::string& file() { return machine.files().contents[SaveData::Path()]; }
    int writes() { return machine.files().completedWrites; }

    // An option turned on and at once off again: the second save comes too soon, and is owed.
    void putOffASave() {
        // The 0.6 seconds get clear of an earlier save, such as the quit that ended the previous
        // turn of a loop. The first save then goes through, and the file says "true" while the
        // setting is already back to false; the tests tell by that difference whether the owed
        // save was written.
        launch();
        runSeconds(0.6);
        Settings::COLORBLIND_ENABLED = true;
        SaveManager::save();
        Settings::COLORBLIND_ENABLED = false;
        SaveManager::save();
    }

    // What may come after a save that was put off.
    struct Afterwards {
        const char* what;
        std::function<void()> happens;
        // True if happens already ends the run, so that the loop does not quit a second time.
        bool quits;
    };

    std::vector<MissionType> missionsDone() const {
        std::vector<MissionType> types;
        for (const Mission& mission : game().missions->missions())
            if (mission.completedPreviously())
                types.push_back(mission.type);
        return types;
    }
};

TEST_F(SaveManagerTest, ARestartGoesOnWhereTheGameWasAndANewGameInheritsNoUpgrade) {
    launchNewGame(Settings::MODE_PLUS);
    // Read before the upgrade is unlocked. The range is a static setting, so it would carry over
    // into the next game if nothing put it back.
    const double usualRange = Settings::WEAPON_RANGE;
    StationBuilder::skipOpening(station());
    StationBuilder(build(), StationBuilder::Finish::atOnce).place(CellType::floor);
    // Left for the crew to finish, so the last room is one whose state of construction has to
    // survive the save as well.
    StationBuilder(build(), StationBuilder::Finish::byCrew).place(CellType::floor);
    // Waves count from 0. The first two bring no enemies and the third does, so wave 2 is still
    // under attack and the last completed one is number 1.
    for (const bool placesEnemies : {false, false, true})
        game().enemies->spawn(placesEnemies);
    station().unlockUpgrade(Upgrade::weaponRange);
    // Ten seconds are past the first check, so researchAnyMonolith is on record before the save.
    game().missions->update(10);
    // A third of a hundred has no finite decimal form, so the exact comparison after loading shows
    // that the number loses nothing on its way through the text of the file.
    game().tutorial->reset(100.0 / 3, 3);
    Settings::COLORBLIND_ENABLED = true;
    Settings::MUSIC_ENABLED = false;
    Settings::FORCE_SCREEN_SCALING = 2.5;
    const auto describeStation = [&] {
        return std::tuple(station().core->age, station().numCells(), station().roomCount(),
                          station().rooms.back()->constructed(), station().minions.back()->x,
                          station().enemies.size(), game().resources->getNumResources(Resource::energy));
    };
    // The station was changed by hand above, so the resource counts are refreshed before the
    // snapshot. Nothing else runs between the snapshot and quit, and the loaded game is compared
    // with it exactly.
    game().resources->update();
    const auto savedStation = describeStation();
    const std::string savedWaves = game().enemies->serialize();
    quit();

    launch();
    EXPECT_EQ(Settings::GAME_MODE, Settings::MODE_PLUS);
    EXPECT_EQ(describeStation(), savedStation);
    EXPECT_EQ(game().enemies->serialize(), savedWaves);
    EXPECT_EQ(game().enemies->completedWave(), 1) << "the third wave is still attacking";
    EXPECT_GT(Settings::WEAPON_RANGE, usualRange);
    EXPECT_EQ(game().tutorial->time(), 100.0 / 3);
    EXPECT_EQ(game().tutorial->rotationCount(), 3);
    EXPECT_THAT(missionsDone(), ElementsAre(researchAnyMonolith));
    EXPECT_TRUE(Settings::COLORBLIND_ENABLED && Settings::TUTORIAL_ENABLED && !Settings::MUSIC_ENABLED);
    EXPECT_EQ(Settings::SCREEN_SCALING, 2.5);
    EXPECT_FALSE(machine.files().contents.contains(SaveData::Path() + ".damaged"));

    // From here on the game's own state must be gone, such as mode, upgrades, waves and tutorial
    // time, while the player's mission record and options stay.
    runSeconds(2);
    game().gui->menuEvent(GameEvent::NEW_GAME);
    EXPECT_EQ(Settings::GAME_MODE, Settings::MODE_NORMAL);
    EXPECT_FALSE(station().hasAnyUpgrade());
    EXPECT_EQ(Settings::WEAPON_RANGE, usualRange);
    EXPECT_EQ(game().enemies->wave(), -1);
    EXPECT_EQ(game().tutorial->time(), 0);
    EXPECT_THAT(missionsDone(), ElementsAre(researchAnyMonolith));
    EXPECT_TRUE(Settings::COLORBLIND_ENABLED && !Settings::MUSIC_ENABLED);
}

TEST_F(SaveManagerTest, ALoadedGameGetsTheMusicOfItsOwnMode) {
    launchNewGame(Settings::MODE_ZEN);
    quit();
    launch();
    runSeconds(5);
    EXPECT_TRUE(machine.audio().isPlaying("music/zen"));
}

TEST_F(SaveManagerTest, TheFileListsFifteenKeysInOrder) {
    launch();
    quit();

    // The file opens with an index: the number of keys, then a key, an offset and a length for
    // each, parted by white space. Only the keys are kept; the other two are read to get past
    // them.
    std::istringstream index(file());
    std::size_t count = 0;
    index >> count;
    std::vector<std::string> keys(count);
    std::string offset;
    std::string length;
    for (std::string& key : keys)
        index >> key >> offset >> length;

    EXPECT_THAT(keys, ElementsAre("station", "timestamp", "version", "enemies", "missions", "tutorial_time",
                                  "tutorial_rotations", "tutorial_enabled", "music_enabled",
                                  "colorblind_enabled", "achievements_enabled", "fullscreen_enabled",
                                  "force_screen_scaling", "game_mode", "objects"));
    // The first pair is spelled out because the type of the whole list is deduced from it. No game
    // was begun before the quit, so these are the values of a player with no missions and
    // untouched options.
    for (const auto& [key, value] : {std::pair{"station", "0"},
                                     {"version", "11"},
                                     {"missions", R"({"missions":{}})"},
                                     {"music_enabled", "true"},
                                     {"colorblind_enabled", "false"},
                                     {"force_screen_scaling", "0"}})
        EXPECT_EQ(SaveFile::get(key), value) << key;
}

TEST_F(SaveManagerTest, ASaveWithinHalfASecondOfTheLastIsSkippedUnlessTheClockWasPutBack) {
    launch();
    const struct {
        double milliseconds;
        int writesSoFar;
    } attempts[] = {{5000, 1}, {0, 1}, {499, 1}, {2, 2}, {-100, 3}};
    // Each step is counted from the attempt before, not from the last write. After the write at
    // 5000, the attempts at +0 and +499 ms are skipped, and 2 ms more make 501, which is written.
    // Skipped attempts therefore do not restart the half second. Putting the clock back by 100 ms
    // writes at once, or saving would stop until the clock had caught up.
    for (const auto& [milliseconds, writesSoFar] : attempts) {
        machine.clock().advance(milliseconds);
        SaveManager::save();
        EXPECT_EQ(writes(), writesSoFar) << "after " << milliseconds << " ms";
    }
    EXPECT_TRUE(machine.host().logged("already saved less than 500ms ago, bailing"));
}

TEST_F(SaveManagerTest, LeavingRightAfterAnAutosaveWritesNothingMore) {
    launchNewGame();
    const int before = writes();
    ASSERT_TRUE(runUntil([&] { return writes() > before; }, 20));
    // The autosave has only just been written and no other save is owed, so leaving has nothing to
    // add. An owed save would be written here, as a later test shows.
    root().pause(true);
    root().focus(false);
    EXPECT_EQ(writes(), before + 1);
}

TEST_F(SaveManagerTest, LeavingTheGameInAnyWaySavesIt) {
    launchNewGame();
    // Quitting has to stay last, since it ends the game that the other ways need.
    const std::function<void()> ways[] = {[&] { root().pause(true); }, [&] { root().focus(false); },
                                          [&] {
                                              tap({40, 20});
                                          },
                                          [&] { quit(); }};
    for (const auto& leave : ways) {
        const int before = writes();
        runSeconds(0.6);
        leave();
        EXPECT_EQ(writes(), before + 1);
    }
}

TEST_F(SaveManagerTest, ASaveThatCameTooSoonIsWrittenOnceTheMomentIsOverOrThePlayerLeaves) {
    const Afterwards afterwards[] = {{"quitting", [&] { quit(); }, true},
                                     {"a pause and a loss of focus",
                                      [&] {
                                          root().pause(true);
                                          root().focus(false);
                                      },
                                      false},
                                     {"half a second of play", [&] { runSeconds(0.5); }, false}};
    for (const auto& [what, happens, quits] : afterwards) {
        SCOPED_TRACE(what);
        putOffASave();
        // One frame is too short for the owed save, so the file still has the first of the two
        // values.
        runFrames();
        EXPECT_EQ(SaveFile::get("colorblind_enabled"), "true");

        const int before = writes();
        happens();
        EXPECT_EQ(writes(), before + 1);
        EXPECT_EQ(SaveFile::get("colorblind_enabled"), "false");
        if (!quits)
            quit();
    }
}

// The disk is full: each failure holds the next attempt up for half a second, as a write would, and the
// change lands at the first attempt that can succeed.
TEST_F(SaveManagerTest, AFailedWriteIsTriedAgainEveryHalfSecondUntilItLands) {
    const Afterwards afterwards[] = {{"the next half second of play", [&] { runSeconds(0.6); }, false},
                                     {"quitting", [&] { quit(); }, true}};
    for (const auto& [what, happens, quits] : afterwards) {
        SCOPED_TRACE(what);
        putOffASave();
        const std::string oldFile = file();

        machine.host().lines.clear();
        machine.files().writeFailure = std::errc::no_space_on_device;
        // Counts log lines, as a failed write does not show in writes().
        const auto failuresLogged = [&] {
            return std::ranges::count_if(machine.host().lines, [](const std::string& line) {
                return line.starts_with("Failed to save");
            });
        };
        std::vector<double> failures;
        // Six failures give five gaps of half a second and need about three seconds, so four are
        // enough, and the loop still ends if the retries stop. At most one failure is noted per
        // frame; two in one frame would be noted a frame apart and fail the lower bound below.
        for (int frame = 0; frame < 4 * FRAMES_PER_SECOND && failures.size() < 6; ++frame) {
            runFrames();
            // A save asked for in the middle of the series must not bring the next attempt
            // forward.
            if (frame == FRAMES_PER_SECOND)
                SaveManager::save();
            if (failuresLogged() > std::ssize(failures))
                failures.push_back(machine.clock().localTime());
        }
        ASSERT_EQ(failures.size(), 6);
        // Attempts fall on frames, so a gap may run over by up to one frame; the hundredth of a
        // millisecond on either side is for rounding.
        for (std::size_t i = 1; i < failures.size(); ++i)
            EXPECT_THAT(
                failures[i] - failures[i - 1],
                testing::AllOf(testing::Ge(499.99), testing::Le(500.01 + TestPlatform::FRAME_MILLISECONDS)))
                << "between failures " << i << " and " << i + 1;
        EXPECT_TRUE(machine.host().logged("No space left"));
        // Compared inside EXPECT_TRUE, which keeps two whole saves out of the message if they
        // differ.
        EXPECT_TRUE(file() == oldFile);

        machine.files().writeFailure.reset();
        happens();
        EXPECT_EQ(SaveFile::get("colorblind_enabled"), "false");
        if (!quits)
            quit();
    }
}

// Such a number would make the whole save unreadable.
TEST_F(SaveManagerTest, ANumberThatIsNotFiniteFailsTheSaveAndKeepsTheOldFile) {
    launch();
    SaveManager::save();
    const std::string oldFile = file();
    // Without this pause the next save would be put off as too soon and would never reach the bad
    // number.
    runSeconds(0.6);

    station().core->age = std::numeric_limits<double>::infinity();
    SaveManager::save();
    EXPECT_TRUE(machine.host().logged("Failed to save: a saved number is not finite"));
    EXPECT_TRUE(file() == oldFile);
}

// Before version 11 the record is an array with one place for each mission, and 1 or "1" marks it
// done: [1,0,1] gives researchAllMonoliths and researchAllMonolithsFast, [0,"1"] gives
// lastManyWaves. researchAnyMonolith comes along as soon as another is done, but not for [0,0,0].
// From version 11 on, the names in an object count whatever their value, unknown names are dropped
// and an array is not read. An empty version is treated as an old one.
TEST_F(SaveManagerTest, MissionRecordsOfBothFormsAreRead) {
    const struct {
        const char* version;
        const char* record;
        std::vector<MissionType> expected;
    } records[] = {
        {"10",
         R"({"missions":[1,0,1]})",
         {researchAnyMonolith, researchAllMonoliths, researchAllMonolithsFast}},
        {"10", R"({"missions":[0,"1"]})", {researchAnyMonolith, lastManyWaves}},
        {"", R"({"missions":[1,0,0,1]})", {researchAnyMonolith, researchAllMonoliths}},
        {"10", R"({"missions":[0,0,0]})", {}},
        {"11", R"({"missions":[1,1,1]})", {}},
        {"11", R"({"missions":{"lastManyWaves":0,"unheardOf":1}})", {lastManyWaves}},
    };
    for (const auto& [version, record, expected] : records) {
        SCOPED_TRACE(record);
        // The last quit left a save behind, which would otherwise mix with this row's entries.
        machine.files().contents.clear();
        SaveFile::set("version", version);
        SaveFile::set("station", "NULL");
        SaveFile::set("missions", record);
        launch();
        EXPECT_EQ(missionsDone(), expected);
        quit();
        // Quitting writes the record back in the present form, whichever form was read.
        EXPECT_EQ(SaveFile::get("missions"), SaveFile::missionRecord(expected));
    }
}

// A scaling that is no number at all means that the store has no options; one that would leave no usable
// stage reads as automatic, and the other options stand.
TEST_F(SaveManagerTest, AScalingThatIsNoNumberOrLeavesNoStageReadsAsAutomatic) {
    // The order of the rows matters. The file starts without tutorial_enabled, which reads as off
    // when the options are read and stays on when they are not. Every quit writes the options
    // back, so a row that is not read would leave the tutorial on for a row after it that is.
    // 1e999 is too large for a double, so it belongs with the infinities.
    const struct {
        const char* scaling;
        bool optionsRead;
    } cases[] = {{"1e-9", true},      {"1e9", true},        {"-2", true},  {"1e999", false},
                 {"Infinity", false}, {"-Infinity", false}, {"NaN", false}};
    for (const auto& [scaling, optionsRead] : cases) {
        SCOPED_TRACE(scaling);
        SaveFile::set("force_screen_scaling", scaling);
        SaveFile::set("colorblind_enabled", "true");
        launch();
        EXPECT_EQ(Settings::COLORBLIND_ENABLED, optionsRead);
        EXPECT_EQ(Settings::TUTORIAL_ENABLED, !optionsRead);
        EXPECT_EQ(machine.host().logged("No settings to load!"), !optionsRead);
        EXPECT_EQ(Settings::FORCE_SCREEN_SCALING, 0);
        EXPECT_EQ(Settings::STAGE_W, 1280);
        quit();
    }
}

} // namespace
