#include "support/InterfaceFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* QUESTION = "overwrite previous game?";
constexpr const char* CLEAR_MISSIONS = "clear completed missions (hold for 2 seconds)";
constexpr const char* CREDIT = "music and sound";
constexpr float DIMMED = 0.6F;

class TitleMenuTest : public testing::Test, public InterfaceFixture {
protected:
    // The nearest text to the right of an option's label.
    std::string valueOf(std::string_view option) {
        const Rectangle label = boundsOf(textOf(option));
        for (const Draw& text : texts())
            if (const Rectangle bounds = boundsOf(text); bounds.y == label.y && bounds.x > label.x)
                return labelOf(text);
        return "";
    }

    void hold(std::string_view label, double seconds) {
        press(middleOf(label));
        wait(seconds);
    }
};

TEST_F(TitleMenuTest, ANewPlayerCanOnlyStartANormalGame) {
    launch();
    EXPECT_TRUE(texts().empty());
    wait(2.5);
    EXPECT_TRUE(shows("research any monolith"));
    EXPECT_FLOAT_EQ(textOf("resume game").alpha, DIMMED);
    choose("resume game");

    choose("new game");
    EXPECT_FALSE(shows("missions:"));
    for (const char* locked : {"plus", "zen"}) {
        EXPECT_FLOAT_EQ(textOf(locked).alpha, DIMMED);
        tap(middleOf(locked));
    }
    EXPECT_TRUE(gui().menu.isShowing());
    EXPECT_EQ(station().core->age, 0) << "the world waits behind the menu";

    choose("normal");
    EXPECT_FALSE(shows("new game"));
    EXPECT_TRUE(shows("corridor"));
    EXPECT_GT(station().core->age, 0);
}

TEST_F(TitleMenuTest, TheFirstMissionOpensTheOtherModes) {
    for (const auto& [label, mode] : {std::pair{"plus", Settings::MODE_PLUS}, {"zen", Settings::MODE_ZEN}}) {
        machine.files().contents.clear();
        storeMissions({MissionType::researchAnyMonolith});
        launchToTitle();
        choose("new game");
        choose(label);
        EXPECT_EQ(Settings::GAME_MODE, mode);
        EXPECT_FALSE(gui().inMenu());
        quit();
    }
}

TEST_F(TitleMenuTest, HomePausesAndSumsUpTheGameAndResumeGoesOn) {
    launchIntoPlay();
    for (int wave = 0; wave < 3; ++wave)
        game().enemies->spawn();
    station().core->age = 125.7;
    runFrames();

    tap(HOME_BUTTON);
    const double age = station().core->age;
    wait(0.5);
    tap(middleOf("new game") + Point{200, 0});
    wait(2);
    EXPECT_TRUE(gui().menu.isShowing()) << "a choice is dropped while the menu fades in";
    EXPECT_TRUE(shows("\nnormal, time played: 02:05 (wave: 3)"));
    EXPECT_FALSE(shows("corridor"));
    EXPECT_EQ(station().core->age, age);
    EXPECT_EQ(timesPlayed("logo_sound"), 1);

    choose("resume game");
    EXPECT_GT(station().core->age, age);
}

TEST_F(TitleMenuTest, AGameIsOverwrittenOnlyAfterAYes) {
    storeMissions({MissionType::researchAnyMonolith});
    launchIntoPlay();
    placeFinished(CellType::floor);
    quit();

    launchToTitle();
    choose("new game");
    choose("normal");
    EXPECT_EQ(timesPlayed("menu_error"), 1);
    tap(middleOf(QUESTION));
    choose("cancel");
    EXPECT_FALSE(shows(QUESTION) || shows("normal"));
    EXPECT_TRUE(shows("missions:"));
    EXPECT_FLOAT_EQ(textOf("new game").alpha, 1);
    EXPECT_EQ(station().roomCount(), 1);

    choose("new game");
    choose("zen");
    choose("yes");
    EXPECT_EQ(station().roomCount(), 0);
    EXPECT_EQ(Settings::GAME_MODE, Settings::MODE_ZEN);
}

TEST_F(TitleMenuTest, EachOptionFlipsAtATouchIsSavedAtOnceAndSurvivesARestart) {
    const struct {
        const char* label;
        const char* key;
        const bool& setting;
        bool turnsOn;
    } options[] = {{"color blind mode", "colorblind_enabled", Settings::COLORBLIND_ENABLED, true},
                   {"music playback", "music_enabled", Settings::MUSIC_ENABLED, false},
                   {"tutorial messages", "tutorial_enabled", Settings::TUTORIAL_ENABLED, false}};

    launchToTitle();
    choose("options");
    EXPECT_TRUE(hearsMusic());
    for (const auto& [label, key, setting, turnsOn] : options) {
        SCOPED_TRACE(label);
        EXPECT_EQ(valueOf(label), turnsOn ? "off" : "on");
        hold(label, 0.6);
        EXPECT_EQ(setting, turnsOn);
        EXPECT_EQ(valueOf(label), turnsOn ? "on" : "off");
        EXPECT_EQ(SaveFile::get(key), concat(turnsOn));
        lift();
    }
    EXPECT_FALSE(hearsMusic());
    quit();

    launchToTitle();
    choose("options");
    for (const auto& option : options)
        EXPECT_EQ(valueOf(option.label), option.turnsOn ? "on" : "off") << option.label;
    EXPECT_FALSE(hearsMusic());
    choose("music playback");
    EXPECT_TRUE(hearsMusic());
}

TEST_F(TitleMenuTest, TurningTheTutorialOffSilencesItAndKeepsItsClock) {
    launchIntoPlay(true);
    game().tutorial->reset(20, 3);
    wait(1.2);
    ASSERT_TRUE(mentions("backbone"));

    tap(HOME_BUTTON);
    wait(2);
    choose("options");
    choose("tutorial messages");
    choose("resume game");
    EXPECT_FALSE(mentions("backbone"));
    EXPECT_GT(game().tutorial->time(), 20);
    EXPECT_EQ(game().tutorial->rotationCount(), 3);
}

TEST_F(TitleMenuTest, OnlyAnUnbrokenHoldOfTwoSecondsClearsTheMissions) {
    storeMissions({MissionType::researchAnyMonolith});
    launchToTitle();
    choose("options");
    for (int attempt = 0; attempt < 2; ++attempt) {
        hold(CLEAR_MISSIONS, 1.9);
        lift();
        wait(0.3);
    }
    EXPECT_EQ(game().missions->getCompletedLevel(), 0);

    hold(CLEAR_MISSIONS, 2.1);
    EXPECT_EQ(game().missions->getCompletedLevel(), -1);
    EXPECT_EQ(SaveFile::get("missions"), SaveFile::missionRecord({}));
}

TEST_F(TitleMenuTest, APanelShownAgainWhileItFadesOutStays) {
    launchToTitle();
    const struct {
        const char *panel, *line, *other, *otherLine;
    } panels[] = {{"options", "music playback", "credits", CREDIT},
                  {"credits", CREDIT, "options", "music playback"}};
    for (const auto& [panel, line, other, otherLine] : panels) {
        SCOPED_TRACE(panel);
        choose(panel);
        tap(middleOf(other));
        wait(0.5);
        choose(panel);
        wait(2);
        EXPECT_FLOAT_EQ(textOf(line).alpha, 1);
        EXPECT_FALSE(shows(otherLine));
    }
}

} // namespace
