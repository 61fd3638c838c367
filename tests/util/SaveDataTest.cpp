#include "util/SaveData.h"

#include "support/Runtime.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

const std::string SAVE = "/data/tovimarnet.dat";
const std::string KEPT = "/data/tovimarnet.dat.damaged";
const std::string KEPT_LINE = "Kept the damaged save as " + KEPT;

const std::string EXAMPLE = "                                       2        \n"
                            "version                       0        2        \n"
                            "game_mode                     2        1        \n"
                            "110";

// Where the example has its count, and the fields of its second record.
constexpr std::size_t COUNT_AT = 39;
constexpr std::size_t NAME_AT = 98;
constexpr std::size_t OFFSET_AT = 128;
constexpr std::size_t LENGTH_AT = 137;

std::string exampleWith(std::size_t place, std::string_view text) {
    return std::string(EXAMPLE).replace(place, text.size(), text);
}

class SaveDataTest : public testing::Test, protected Runtime {
protected:
    SaveData load(const std::string& bytes) {
        files.contents = {{SAVE, bytes}};
        log.clear();
        SaveData store;
        store.load();
        return store;
    }

    TestFiles& files = machine.files();
    std::vector<std::string>& log = machine.host().lines;
};

TEST_F(SaveDataTest, WritesItsRecordsInTheOrderOfTheirFirstSetting) {
    SaveData store;
    store.save();
    EXPECT_EQ(files.contents[SAVE], exampleWith(COUNT_AT, "0").substr(0, 49));

    store.set("version", "a longer value");
    store.set("game_mode", "0");
    store.set("version", "11");
    store.save();
    EXPECT_EQ(files.contents[SAVE], EXAMPLE);
    EXPECT_EQ(EXAMPLE.size(), 150u);
}

TEST_F(SaveDataTest, ReadsAFileAndIgnoresWhatFollowsItsValues) {
    const SaveData store = load(EXAMPLE + "the tail of an older save");
    EXPECT_EQ(store.get("version"), "11");
    EXPECT_EQ(store.get("game_mode"), "0");
    EXPECT_EQ(store.get("game"), "");
    EXPECT_THAT(log, ElementsAre("Loaded 2 data fields", "SaveData loaded successfully"));

    store.save();
    EXPECT_THAT(files.contents, ElementsAre(std::pair(SAVE, EXAMPLE)));
}

TEST_F(SaveDataTest, OddNamesAndValuesComeBackAsTheyWere) {
    const std::pair<std::string, std::string> records[] = {
        {std::string(30, 'n'), "  two\nlines  "}, {"a b", std::string(100'000, '7')}, {"empty", ""}};
    SaveData written;
    for (const auto& [name, value] : records)
        written.set(name, value);
    written.save();

    const SaveData store = load(std::string(files.contents[SAVE]));
    for (const auto& [name, value] : records)
        EXPECT_EQ(store.get(name), value) << name;
    EXPECT_EQ(log.back(), "SaveData loaded successfully");
}

TEST_F(SaveDataTest, AMissingFileIsNotADamagedOne) {
    SaveData store;
    store.load();
    store.keepDamagedFile();
    EXPECT_THAT(log, ElementsAre("SaveData load failed, file does not exist"));
    EXPECT_TRUE(files.contents.empty());
}

TEST_F(SaveDataTest, ADamagedFileIsLoggedAndOutlivesTheNextSave) {
    const std::string tooShort = "save file shorter than FIELD_W (49)";
    const std::string bogus = "file has bogus contents";
    const std::string badRecord = "record 2 is damaged";
    const std::pair<std::string, std::string> cases[] = {
        {"", tooShort},
        {EXAMPLE.substr(0, 48), tooShort},
        {std::string(200, '\0'), bogus},
        {exampleWith(COUNT_AT, "2x"), bogus},
        {exampleWith(COUNT_AT, "-1"), bogus},
        {exampleWith(COUNT_AT, "3"), bogus},
        {exampleWith(COUNT_AT, "999999999"), bogus},
        {exampleWith(0, "99999999999999999999"), bogus},
        {exampleWith(NAME_AT, "version  "), badRecord},
        {exampleWith(OFFSET_AT, " "), badRecord},
        {exampleWith(OFFSET_AT, "-1"), badRecord},
        {exampleWith(OFFSET_AT, "999999999999999999"), badRecord},
        {exampleWith(LENGTH_AT, "-1"), badRecord},
        {exampleWith(LENGTH_AT, "one"), badRecord},
        {EXAMPLE.substr(0, 149), badRecord},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(bytes);
        const SaveData store = load(bytes);
        std::erase(log, "Loaded 2 data fields");
        EXPECT_THAT(log, ElementsAre("SaveData load failed, " + reason, KEPT_LINE));
        EXPECT_EQ(store.get("version"), reason == badRecord ? "11" : "");
        EXPECT_EQ(store.get("game_mode"), "");

        store.save();
        EXPECT_EQ(files.contents.at(KEPT), bytes);
        load(std::string(files.contents[SAVE]));
        EXPECT_EQ(log.back(), "SaveData loaded successfully");
    }
}

TEST_F(SaveDataTest, DamageFoundLaterKeepsTheFileAsItWasLoaded) {
    SaveData store = load(EXAMPLE);
    store.set("version", "12");
    store.save();
    store.keepDamagedFile();
    store.keepDamagedFile();
    EXPECT_EQ(files.contents.at(KEPT), EXAMPLE);
    EXPECT_EQ(std::ranges::count(log, KEPT_LINE), 1);
}

TEST_F(SaveDataTest, AFileThatCannotBeReadIsMovedAside) {
    files.readFailure = std::errc::permission_denied;
    EXPECT_TRUE(load(EXAMPLE).isEmpty());
    EXPECT_THAT(log, ElementsAre(StartsWith("SaveData load failed, "), KEPT_LINE));
    EXPECT_THAT(files.contents, ElementsAre(std::pair(KEPT, EXAMPLE)));
}

TEST_F(SaveDataTest, NoSaveOverwritesADamagedFileBeforeItHasBeenKept) {
    files.writeFailure = std::errc::no_space_on_device;
    const SaveData store = load("damaged");
    EXPECT_THAT(log.back(), StartsWith("Failed to keep the damaged save"));
    EXPECT_THROW(store.save(), std::system_error);

    files.writeFailure.reset();
    store.save();
    EXPECT_EQ(files.contents[KEPT], "damaged");
    EXPECT_NE(files.contents[SAVE], "damaged");

    files.readFailure = files.renameFailure = std::errc::io_error;
    EXPECT_THROW(load(EXAMPLE).save(), std::system_error);
    EXPECT_EQ(files.contents[SAVE], EXAMPLE);
}

} // namespace
