#include "support/InterfaceFixture.h"
#include "view/renderers/StarfieldRenderer.h"

#include <gtest/gtest.h>

namespace {

using enum MissionType;
using Missions = std::vector<MissionType>;

constexpr Color WHITE = 0xFFFFFF;

class MissionListTest : public testing::Test, public InterfaceFixture {
protected:
    static Missions firstMissions(std::size_t count) {
        constexpr auto ALL = allValues<MissionType>();
        return {ALL.begin(), ALL.begin() + count};
    }

    Missions listed() {
        Missions missions;
        for (const MissionType mission : allValues<MissionType>())
            if (shows(Settings::getMissionDescription(mission)))
                missions.push_back(mission);
        return missions;
    }

    bool hasHeader(MissionType mission) {
        return std::abs(middleOf(Settings::getMissionDescription(mission)).y - middleOf("missions:").y) < 0.1;
    }

    // Ends with the frame in which the celebration starts.
    void research(std::initializer_list<Upgrade> upgrades) {
        for (const Upgrade upgrade : upgrades)
            station().unlockUpgrade(upgrade);
        ASSERT_TRUE(runUntil([&] { return gui().inMenu(); }, 7));
    }

    // Ends as the ending starts to fade in.
    void finishSecondLevel() {
        storeMissions({researchAnyMonolith, researchAllMonoliths, lastManyWaves});
        launchIntoPlay();
        research(
            {Upgrade::weaponRange, Upgrade::minionSpeed, Upgrade::betterHarvesters, Upgrade::delaySpawn});
        wait(11);
    }

    // Only the white screen around the monolith reaches so far above the stage.
    bool hasWhite() { return boundsOfColor(WHITE, {-5000, -5000, 10000, 4900}).has_value(); }

    // The shapes of the star fields drawn, the world's and the ending's.
    std::vector<std::vector<glm::vec2>> starFields() {
        const auto isStar = [](Color color) {
            return std::ranges::any_of(std::array{0, 1, 2, 3}, [&](int index) {
                return StarfieldRenderer::getColor(index) == color;
            });
        };
        std::vector<std::vector<glm::vec2>> fields;
        for (const Draw& draw : machine.graphics().draws) {
            if (draw.vertices.empty() || !isStar(toColor(draw.vertices.front().color)))
                continue;
            std::vector<glm::vec2>& field = fields.emplace_back();
            for (const Vertex& vertex : draw.vertices)
                field.push_back(vertex.position);
        }
        return fields;
    }
};

TEST_F(MissionListTest, TheTitleListsAtMostFourOfTheMissionsWithinReach) {
    const struct {
        Missions done;
        Missions expected;
        MissionType inFocus;
    } players[] = {
        {{}, {researchAnyMonolith}, researchAnyMonolith},
        {{researchAnyMonolith, researchAllMonoliths, extractManyResources},
         {researchAllMonoliths, lastManyWaves, researchAllMonolithsFast, extractManyResources},
         lastManyWaves},
        {firstMissions(4),
         {researchAllMonolithsPlus, lastManyWavesPlus, researchAllMonolithsFastPlus, lastManyWavesNoUpgrade},
         researchAllMonolithsPlus},
        {firstMissions(10),
         {researchAllMonolithsFastPlus, lastManyWavesNoUpgrade, extractManyResources,
          lastManyWavesNoBarracks},
         researchAllMonolithsFastPlus},
    };
    for (const auto& [done, expected, inFocus] : players) {
        SCOPED_TRACE(concat(done.size(), " done"));
        storeMissions(done);
        launchToTitle();
        EXPECT_EQ(listed(), expected);
        EXPECT_TRUE(hasHeader(inFocus));
        quit();
    }
}

TEST_F(MissionListTest, ACompletionPausesTheGameTicksTheMissionOffAndMovesOnToTheNext) {
    launchIntoPlay();
    research({Upgrade::minionSpeed});
    const double age = station().core->age;

    wait(2.8);
    EXPECT_EQ(listed(), firstMissions(4));
    EXPECT_TRUE(hasHeader(researchAnyMonolith));
    EXPECT_EQ(timesPlayed("mission_complete"), 0);
    wait(6);
    EXPECT_EQ(timesPlayed("mission_complete"), 1);
    EXPECT_TRUE(hasHeader(researchAllMonoliths));

    // This must not leave the list up for good.
    resize(1300, 720);
    wait(3);
    EXPECT_EQ(station().core->age, age);
    wait(0.6);
    EXPECT_GT(station().core->age, age);
    EXPECT_FALSE(shows("missions:"));
    EXPECT_EQ(timesPlayed("ending"), 0);
}

TEST_F(MissionListTest, FinishingALevelPlaysTheEndingUntilThePlayerGoesHome) {
    finishSecondLevel();
    wait(2);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(timesPlayed("ending"), 1);
    EXPECT_FALSE(machine.audio().isPlaying("music/normal"));

    wait(20.5);
    EXPECT_FALSE(hasWhite());
    wait(1);
    EXPECT_TRUE(hasWhite());
    wait(9);
    EXPECT_FALSE(shows("the end."));
    wait(4);
    EXPECT_FLOAT_EQ(textOf("the end.").alpha, 1);
    EXPECT_TRUE(gui().inMenu());

    tap(HOME_BUTTON);
    wait(2.5);
    EXPECT_FALSE(shows("the end."));
    EXPECT_TRUE(hearsMusic());
    choose("resume game");
    EXPECT_FALSE(gui().inMenu());
}

TEST_F(MissionListTest, AnEndingThatStartsOverKeepsNothingOfItsEarlierRun) {
    finishSecondLevel();
    wait(19);
    resize(1300, 720);

    wait(18);
    EXPECT_FALSE(hasWhite() || shows("the end."));
    wait(5);
    EXPECT_TRUE(hasWhite());
}

// A resize starts the ending over, here once its beam has given way to the white screen.
TEST_F(MissionListTest, AnEndingStartedOverAfterItsBeamDrawsItsStarsAndItsBeamAfresh) {
    finishSecondLevel();
    runFrames();
    const auto opening = starFields();
    wait(24);
    ASSERT_FALSE(starFields() == opening);

    machine.host().setScreen({1300, 720, 96});
    runFrames();
    EXPECT_TRUE(starFields() == opening);
    wait(20.5);
    const std::optional<Rectangle> beam = boundsOfColor(WHITE, {0, 0, 1300, 720});
    ASSERT_TRUE(beam.has_value());
    EXPECT_NEAR(beam->width, 123, 1);
}

} // namespace
