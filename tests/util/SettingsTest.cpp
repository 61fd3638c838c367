/*
 * Feeds settings text to the loaders and checks what reaches the static Settings, the sound
 * volumes and the log. Parsing is tried first through Listing, which records what the base class
 * hands over, then through Config and SoundSettingsLoader, which store it. The later tests read
 * descriptions, names, prices and colours from Settings. The tests share Settings as global state
 * and count on finding the defaults in it when they begin.
 */
#include "util/settings/Settings.h"

#include "support/Runtime.h"
#include "util/settings/Config.h"
#include "util/settings/SoundSettingsLoader.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class SettingsTest : public testing::Test, protected Runtime {
protected:
    // A reference to the host's own list, so a check sees whatever was logged up to that moment.
    std::vector<std::string>& log = machine.host().lines;
};

// Pairs are joined in the order setValue receives them, so a repeated key shows up twice instead
// of being overwritten.
struct Listing : SettingsLoader {
    Listing() : SettingsLoader("assets/other.cfg") {}
    void setValue(std::string_view name, std::string_view value) override {
        pairs.append(name).append("=").append(value).append(";");
    }
    std::string pairs;
};

TEST_F(SettingsTest, ALineIsAKeyAValueAndPerhapsAComment) {
    // A comment may touch the value, as in "b x#y". Spaces at the end are cut, those within a
    // value stay. Lines that begin with a space or whose key has a hyphen yield nothing. A key
    // followed by blanks alone takes the next line that has text as its value, so "a \n\nb 2"
    // gives a the value "b 2".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a 1\nb\t\t2\n\na 3", "a=1;b=2;a=3;"},
        {"a 0.5  # half\nb x#y\nc two words  \n", "a=0.5;b=x;c=two words;"},
        {"#a 1\n# b 2\n c 3\nd-e 4\nf 5\n", "f=5;"},
        {"a \n\nb 2\nc 3", "a=b 2;c=3;"},
        {"a 1\r\nb 2\r\n", "a=1;b=2;"},
        {"", ""}};
    for (const auto& [text, pairs] : cases) {
        Listing listing;
        listing.parse(text);
        EXPECT_EQ(listing.pairs, pairs);
    }

    // The match is exact, so it also proves that none of the cases above logged anything.
    Listing().reload();
    EXPECT_THAT(log, ElementsAre("Error: Loading unknown config file"));
}

TEST_F(SettingsTest, ValuesTakeTheTypeOfTheirSetting) {
    // A whole number written as 9.0 is good enough for an integer setting, and a fraction needs no
    // leading zero.
    Config().parse("WEAPON_RANGE 7\nGARDEN_SPEED .25\nMAX_FOOD 9.0\nMUSIC_ENABLED false\nCOLOR_DOOR "
                   "255\nBUILD_EDITION x");
    EXPECT_EQ(Settings::WEAPON_RANGE, 7);
    EXPECT_EQ(Settings::GARDEN_SPEED, 0.25);
    EXPECT_EQ(Settings::MAX_FOOD, 9);
    EXPECT_FALSE(Settings::MUSIC_ENABLED);
    EXPECT_EQ(Settings::COLOR_DOOR, 255u);
    EXPECT_EQ(Settings::BUILD_EDITION, "x");
    EXPECT_THAT(log, ElementsAre());

    Settings::restoreDefaults();
    EXPECT_EQ(Settings::MAX_FOOD, 4);
    EXPECT_EQ(Settings::BUILD_EDITION, "");
}

TEST_F(SettingsTest, WhatDoesNotFitIsLoggedAndSkipped) {
    // Nine lines give eight warnings: wrong case in a name, a fraction, a number too large for an
    // int, a word and nan for a number, True and 1 for a bool, a negative colour. The ninth line
    // must still take effect after them.
    Config().parse("max_food 1\nMAX_FOOD 1.5\nMAX_FOOD 99999999999\nWEAPON_RANGE true\nWEAPON_RANGE nan\n"
                   "COLORBLIND_ENABLED True\nCOLORBLIND_ENABLED 1\nCOLOR_DOOR -1\nMAX_ENERGY 6");
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[0], "WARNING: failed to set max_food, not available on target class");
    EXPECT_EQ(Settings::MAX_FOOD, 4);
    EXPECT_EQ(Settings::WEAPON_RANGE, 3);
    EXPECT_FALSE(Settings::COLORBLIND_ENABLED);
    EXPECT_EQ(Settings::MAX_ENERGY, 6);
}

TEST_F(SettingsTest, TheValuesTextUndoesEveryUpgradeAndLeavesThePlayersChoices) {
    // A tuple of references, so comparing it later reads the settings as they are then.
    const auto upgradable =
        std::tie(Settings::HARVESTER_CONSUME_MULTIPLIER, Settings::HARVESTER_SPEED,
                 Settings::MINION_MOVE_SPEED, Settings::MINION_BOOST_ENABLE, Settings::WEAPON_RANGE,
                 Settings::WEAPON_MAX_MINIONS, Settings::ENEMY_SPAWN_DELAY);
    // Taking the values by copy matters: with references the settings would be compared with
    // themselves.
    const auto defaults = std::apply([](auto... values) { return std::tuple(values...); }, upgradable);
    Config config;
    // Negation changes a setting whatever its type: a bool flips, 3 becomes 0 and 0 becomes 1.
    std::apply([](auto&... settings) { ((settings = !settings), ...); }, upgradable);
    Settings::MUSIC_ENABLED = false;

    config.reload();
    EXPECT_EQ(upgradable, defaults);
    EXPECT_FALSE(Settings::MUSIC_ENABLED);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(SettingsTest, ASoundThatIsNotNamedHasFullVolume) {
    SoundSettingsLoader volumes;
    // The later of two lines for one sound wins, and reload drops both.
    volumes.parse("ending .5\nending .25");
    EXPECT_EQ(volumes.getValue("ending"), 0.25);
    volumes.reload();
    EXPECT_EQ(volumes.getValue("ending"), 1);
    EXPECT_EQ(volumes.getValue("room_move"), 0.07);
}

TEST_F(SettingsTest, DescriptionsReadAsSentences) {
    std::vector<std::string> missions;
    for (const MissionType mission : allValues<MissionType>())
        missions.push_back(Settings::getMissionDescription(mission));
    EXPECT_THAT(missions, ElementsAreArray({
                              "research any monolith",
                              "research all monoliths (normal)",
                              "survive 28 waves (normal)",
                              "research all monoliths in less than 45 minutes (normal)",
                              "research all monoliths (plus)",
                              "survive 28 waves (plus)",
                              "research all monoliths in less than 32 minutes (plus)",
                              "survive 28 waves without researching any monoliths",
                              "extract more than 140 material in one round",
                              "last more than 10 waves without building quarters",
                          }));
    EXPECT_EQ(Settings::getUpgradeDescription(Upgrade::instabuilders),
              "lets you instantly construct your next 4 rooms");
    EXPECT_EQ(Settings::getUpgradeDescription(Upgrade::instantCrew),
              "instantly gives you 6 additional minions.");
}

TEST_F(SettingsTest, WhatCannotBeBuiltHasNoNameAndNoPrice) {
    for (const CellType type : allValues<CellType>()) {
        // Relies on the buildable types standing side by side in the enum, from weapon to floor.
        const bool buildable = type >= CellType::weapon && type <= CellType::floor;
        EXPECT_EQ(Settings::getRoomName(type) != "unknown", buildable) << indexOf(type);
        EXPECT_EQ(Settings::getRoomPrice(type).total() > 0, buildable) << indexOf(type);
        EXPECT_EQ(Settings::getRoomDescription(type) != "", buildable || type == CellType::monolith);
    }
    // Two calls in a row must differ, so a caller that needs a stable colour has to keep the first
    // answer.
    EXPECT_NE(Settings::getCellColor(CellType::resourceMaterial),
              Settings::getCellColor(CellType::resourceMaterial));
}

} // namespace
