/*
 * Plays invented games against a MissionManager and checks which missions it completes, celebrates
 * and reports. The fixture is itself the MissionBoard, so celebrations land in celebrated, while
 * the fake service collects the reports. A test sets the station's figures with achieve, advances
 * the missions alone with wait and reads the lasting record with done. Order matters: feats that
 * the first check of a game finds are taken for those of a loaded game, so play lets that check
 * pass first.
 */
#include "progress/missions/MissionManager.h"
#include "support/FakeAchievements.h"
#include "support/ProgressFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <span>

namespace {

using enum MissionType;
using testing::ElementsAre;
using testing::IsEmpty;
using Wave = ProgressFixture::Wave;
using Missions = std::vector<MissionType>;

// The leave-one-out loop below puts both sets in one braced list, which compiles only while the
// two arrays have the same type and length.
constexpr std::array NORMAL_UPGRADES{Upgrade::weaponRange, Upgrade::minionSpeed, Upgrade::betterHarvesters,
                                     Upgrade::delaySpawn};
constexpr std::array PLUS_UPGRADES{Upgrade::instabuilders, Upgrade::minionBoost, Upgrade::infiniteMaterials,
                                   Upgrade::instantCrew};

// How far a game has come.
struct Feats {
    // Some rows fill these fields by position, and named ones must follow the order of
    // declaration, so moving a field breaks them. The defaults reach no mission: an age of 4000 is
    // past both fast limits, 2700 and 1920, and built quarters rule out lastManyWavesNoBarracks.
    int mode = Settings::MODE_NORMAL;
    // A view, not a copy: the array or vector behind it has to outlive the Feats.
    std::span<const Upgrade> upgrades = {};
    double age = 4000;
    int waves = 0;
    Wave lastWave = Wave::beaten;
    int extracted = 0;
    bool builtQuarters = true;
};

class MissionsTest : public testing::Test, public ProgressFixture, public MissionBoard {
protected:
    // The login is answered and the calls so far are taken away, so that later takeCalls results
    // hold only what a test caused.
    MissionsTest() {
        missions.setGUI(*this);
        GameCenter::onReset();
        GameCenter::checkConnection();
        service.answerLogin(true);
        service.takeCalls();
    }

    void completeMission(const Mission& mission, bool playEnding) override {
        celebrated.push_back(concat(getTag(mission.type), playEnding ? ", then the ending" : ""));
    }
    void updateMissionList() override {}

    // The record of missions completed in earlier games survives this; setAllUncompleted is what
    // wipes it.
    void startGame() {
        restart();
        missions.reset();
        celebrated.clear();
        service.takeCalls();
    }

    void achieve(const Feats& feats) {
        Settings::GAME_MODE = feats.mode;
        for (const Upgrade upgrade : feats.upgrades)
            station().unlockUpgrade(upgrade);
        station().core->age = feats.age;
        station().numMinions = 1;
        station().materialsExtracted = feats.extracted;
        station().hasBuiltBarracks = feats.builtQuarters;
        // Waves are numbered from 0, so 28 waves make number 27 the last, and 0 waves give -1,
        // none yet. A last wave that is still attacking does not count: 28 then means 27 beaten.
        setWave(feats.waves - 1, feats.lastWave);
    }

    void wait(double seconds) {
        // An eighth of a second is exact in binary, so the sum does not drift: wait(4) makes 32
        // updates.
        for (double time = 0; time < seconds; time += 0.125)
            missions.update(0.125);
    }

    // In a new game, once its first check is over.
    void play(const Feats& feats) {
        // The four seconds take in the check just after second three, with nothing achieved yet.
        // The next one comes about six seconds later, inside the eight, with time left for
        // completions that arrive one per update.
        startGame();
        wait(4);
        achieve(feats);
        wait(8);
    }

    Missions done() const {
        Missions types;
        for (const Mission& mission : missions.missions())
            if (mission.completedPreviously())
                types.push_back(mission.type);
        return types;
    }

    FakeAchievements service;
    MissionManager missions{managers};
    std::vector<std::string> celebrated;
};

// Rows sit on both sides of a mark: an age of 2700 counts as fast and 2700.1 does not, 140
// extracted are enough and 139 are not.
TEST_F(MissionsTest, EachIsCompletedAtItsMarkAndNotAStepEarlier) {
    constexpr int PLUS = Settings::MODE_PLUS;
    const std::array one{Upgrade::minionSpeed};
    const struct {
        Feats feats;
        Missions expected;
    } games[] = {
        {{}, {}},
        {{.upgrades = one}, {researchAnyMonolith}},
        {{.upgrades = NORMAL_UPGRADES, .age = 2700.1}, {researchAnyMonolith, researchAllMonoliths}},
        {{.upgrades = NORMAL_UPGRADES, .age = 2700},
         {researchAnyMonolith, researchAllMonoliths, researchAllMonolithsFast}},
        {{.mode = PLUS, .upgrades = PLUS_UPGRADES, .age = 1920.1},
         {researchAnyMonolith, researchAllMonolithsPlus}},
        {{.mode = PLUS, .upgrades = PLUS_UPGRADES, .age = 1920},
         {researchAnyMonolith, researchAllMonolithsPlus, researchAllMonolithsFastPlus}},

        {{.waves = 27}, {}},
        {{.waves = 28, .lastWave = Wave::attacking}, {}},
        {{.waves = 28}, {lastManyWaves, lastManyWavesNoUpgrade}},
        {{.upgrades = one, .waves = 28}, {researchAnyMonolith, lastManyWaves}},
        {{.mode = PLUS, .waves = 27}, {}},
        {{.mode = PLUS, .waves = 28, .lastWave = Wave::attacking}, {}},
        {{.mode = PLUS, .waves = 28}, {lastManyWavesPlus, lastManyWavesNoUpgrade}},

        {{.extracted = 139}, {}},
        {{.extracted = 140}, {extractManyResources}},

        {{.waves = 9, .builtQuarters = false}, {}},
        {{.waves = 10, .lastWave = Wave::attacking, .builtQuarters = false}, {}},
        {{.waves = 10, .builtQuarters = false}, {lastManyWavesNoBarracks}},

        {{Settings::MODE_ZEN, NORMAL_UPGRADES, 100}, {}},
        {{Settings::MODE_ZEN, PLUS_UPGRADES, 100}, {}},
        {{.mode = Settings::MODE_ZEN, .waves = 28, .extracted = 140, .builtQuarters = false}, {}},
    };
    for (std::size_t row = 0; row < std::size(games); ++row) {
        // Without this, done() would also list what earlier rows completed.
        missions.setAllUncompleted();
        play(games[row].feats);
        EXPECT_EQ(done(), games[row].expected) << "row " << row;
    }

    for (const auto& all : {NORMAL_UPGRADES, PLUS_UPGRADES}) {
        for (const Upgrade missing : all) {
            std::vector<Upgrade> others(all.begin(), all.end());
            std::erase(others, missing);
            missions.setAllUncompleted();
            // An age of 100 is well inside the time limits, so it is the missing upgrade, not the
            // clock, that holds the other research missions back.
            play({.upgrades = others, .age = 100});
            EXPECT_THAT(done(), ElementsAre(researchAnyMonolith)) << "without " << getTag(missing);
        }
    }
}

TEST_F(MissionsTest, ChecksComeAfterThreeSecondsThenEverySixAndCompleteOneAtATime) {
    achieve({.upgrades = NORMAL_UPGRADES});
    // Exactly three seconds are not enough; the check needs a little more.
    missions.update(3);
    EXPECT_THAT(done(), IsEmpty());
    missions.update(0.01);
    EXPECT_THAT(done(), ElementsAre(researchAnyMonolith));
    missions.update(0.01);
    EXPECT_THAT(done(), ElementsAre(researchAnyMonolith, researchAllMonoliths));

    // Nothing is left to complete in this update, and the six seconds count from here: the update
    // of 6 only reaches the mark, the 0.01 after it passes it.
    missions.update(0.01);
    achieve({.extracted = 140});
    missions.update(6);
    EXPECT_EQ(done().size(), 2U);
    missions.update(0.01);
    EXPECT_EQ(done().size(), 3U);
}

TEST_F(MissionsTest, ALoadedGameIsNotCongratulatedAgainButANewOneIs) {
    const Feats research{.upgrades = NORMAL_UPGRADES, .age = 2999.5};
    play(research);
    EXPECT_THAT(celebrated, ElementsAre("researchAnyMonolith", "researchAllMonoliths"));
    const std::vector<std::string> reports = service.takeCalls();
    EXPECT_THAT(reports,
                ElementsAre("researchAnyMonolith", "researchAllMonoliths", "researchAllMonoliths: 3000 s"));

    play(research);
    EXPECT_THAT(celebrated, ElementsAre("researchAllMonoliths"))
        << "the first mission is celebrated only once";
    EXPECT_EQ(service.takeCalls(), reports);

    // With no wait before achieve, the first check already finds the upgrades, as in a loaded
    // game, and passes over the missions on record in silence.
    startGame();
    achieve({.upgrades = NORMAL_UPGRADES, .extracted = 140});
    wait(30);
    EXPECT_THAT(celebrated, ElementsAre("extractManyResources")) << "only what has never been celebrated";
    EXPECT_THAT(service.takeCalls(), ElementsAre("extractManyResources"));
}

TEST_F(MissionsTest, TheEndingFollowsTheMissionThatFirstFinishesALevelAboveTheLowest) {
    const Feats fastResearch{.upgrades = NORMAL_UPGRADES, .age = 100};
    // Beating 28 waves without upgrades or quarters completes missions but finishes no level.
    play({.waves = 28, .builtQuarters = false});
    EXPECT_EQ(missions.getCompletedLevel(), -1);

    play(fastResearch);
    EXPECT_THAT(celebrated, ElementsAre("researchAnyMonolith", "researchAllMonoliths",
                                        "researchAllMonolithsFast, then the ending"));
    EXPECT_EQ(missions.getCompletedLevel(), 1);

    play(fastResearch);
    EXPECT_THAT(celebrated, ElementsAre("researchAllMonoliths", "researchAllMonolithsFast"));

    play({Settings::MODE_PLUS, PLUS_UPGRADES, 100, 28, Wave::beaten, 140});
    EXPECT_THAT(celebrated,
                ElementsAre("researchAllMonolithsPlus", "lastManyWavesPlus", "researchAllMonolithsFastPlus",
                            "extractManyResources, then the ending"));
    EXPECT_EQ(missions.getCompletedLevel(), 2);
}

TEST_F(MissionsTest, DeathReportsTheWavesSurvivedOnceAndNotForAGameThatWasLoadedDead) {
    // Indexed by the mode itself, so the entries must follow the values of the mode constants. The
    // thirteenth wave is still attacking, which leaves 12.
    const std::vector<std::string> scores[] = {{"lastManyWaves: 12"}, {"lastManyWavesPlus: 12"}, {}};
    for (const int mode : {Settings::MODE_NORMAL, Settings::MODE_PLUS, Settings::MODE_ZEN}) {
        play({.mode = mode, .waves = 13, .lastWave = Wave::attacking});
        killCrew();
        wait(30);
        EXPECT_EQ(service.takeCalls(), scores[mode]);

        // The crew is still dead after this reset, which is how a game loaded after its end looks
        // to the missions.
        missions.reset();
        wait(30);
        EXPECT_THAT(service.takeCalls(), IsEmpty());
    }
}

} // namespace
