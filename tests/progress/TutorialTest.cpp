/*
 * Checks which message the tutorial shows, for how long, and what interrupts it. The first tests
 * build small trees of TutorialStep by hand and update them directly, setting a step's age instead
 * of waiting. The others run the fixture's tutorial through listen, which advances nothing else,
 * and change stocks, waves, rooms and jobs between calls. Each call returns just the messages that
 * came up during it, so the exact lists also prove that nothing else was said.
 */
#include "platform/Strings.h"
#include "progress/conditions/TutorialConditions.h"
#include "support/ProgressFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Messages = std::vector<std::string>;

// Holds a reference, so a test can flip its bool after the condition has been handed to a step.
// The bool has to outlive the step, which is why the tests declare it first.
class Flag final : public Requirement {
public:
    explicit Flag(const bool& value) : _value(value) {}
    bool test() const override { return _value; }

private:
    const bool& _value;
};

class TutorialTest : public testing::Test, public ProgressFixture {
protected:
    static constexpr double STEP = 0.125;

    // The messages that come up while the tutorial alone runs for so long.
    Messages listen(double seconds) {
        for (double time = 0; time < seconds; time += STEP)
            tutorial.update(STEP);
        // Hands the messages over and leaves the list empty for the next call.
        return std::exchange(display.shown, {});
    }

    void restartTutorial(int mode, bool enabled) {
        // Mode and switch are set before the reset, so the new run opens with them.
        Settings::GAME_MODE = mode;
        Settings::TUTORIAL_ENABLED = enabled;
        tutorial.reset();
    }
};

// A step is ready when its start condition holds, and one without a condition is ready at once. On
// each update the first ready step in the list gets its turn, so the alarm, added before the
// lesson, can cut in on it. The lesson keeps its age of 5 meanwhile and goes on from there.
TEST_F(TutorialTest, TheFirstReadyStepRunsAndTheOneItInterruptsResumes) {
    bool alarm = false;
    bool alarmOver = false;
    TutorialStep root;
    root.add("alarm").startsWhen(Flag(alarm)).endsWhen(Flag(alarmOver));
    TutorialStep& lesson = root.add(std::string(40, 'x'));
    root.add();
    root.add("last");
    root.init(managers, tutorial);

    root.update();
    EXPECT_EQ(root.current(), &lesson);
    lesson.age = 5;

    alarm = true;
    root.update();
    EXPECT_EQ(root.current()->message(), "alarm");

    alarmOver = true;
    root.update();
    EXPECT_EQ(root.current(), &lesson) << "forty letters are given more than five seconds";

    // At an age of exactly 5 the forty letters still stand; at 5.01 they are done.
    lesson.age += 0.01;
    root.update();
    EXPECT_EQ(root.current()->message(), "last") << "a silent step is passed in the same update";
    // Finished steps leave the list: the alarm, the lesson and the silent step are gone, and only
    // "last" remains.
    EXPECT_EQ(root.substeps().size(), 1U);
}

TEST_F(TutorialTest, AStepThatIsNoLongerReadyGoesOnUntilAnotherIs) {
    bool firstReady = true;
    bool secondReady = false;
    TutorialStep root;
    root.add("first").startsWhen(Flag(firstReady));
    root.add("second").startsWhen(Flag(secondReady));
    root.init(managers, tutorial);
    root.update();

    // Losing readiness does not end a step. It only loses its place once another step is ready.
    firstReady = false;
    root.update();
    EXPECT_EQ(root.current()->message(), "first");
    secondReady = true;
    root.update();
    EXPECT_EQ(root.current()->message(), "second");
}

TEST_F(TutorialTest, AGroupTakesItsSubstepsWithItUnlessItWaitsForThem) {
    TutorialStep root;
    // This group has no message and no end condition, so it is over at once and its substep is
    // never shown.
    root.add().add("dropped");
    // add returns the step it has just added, so the reference is to the substep, not to the group
    // around it.
    TutorialStep& awaited = root.add().endsWhen(WaitForSubsteps()).add("awaited");
    root.init(managers, tutorial);

    root.update();
    EXPECT_EQ(root.current()->current(), &awaited);
    // An age of 10 is more than the short text needs. The substep ends, and the group that waited
    // for it ends in the same update, which leaves no current step.
    awaited.age = 10;
    root.update();
    EXPECT_EQ(root.current(), nullptr);
}

TEST_F(TutorialTest, EachModeOpensWithItsOwnLines) {
    const std::string plus = "you are playing new game+.";
    const Messages zen{"you are playing in zen mode.", "there will be no enemies to bother you.",
                       "however, achievements are not available in this mode."};
    // The last of these lines asks the player to build a corridor. None is built here, so even 300
    // seconds bring nothing after it.
    const auto withLesson = [](Messages greeting) {
        greeting.insert(greeting.end(), {"a good corridor network is the backbone of every station.",
                                         "rooms can only connect to corridors, not other rooms.",
                                         "drag a corridor from the menu above onto your station."});
        return greeting;
    };
    const struct {
        int mode;
        bool enabled;
        Messages expected;
    } games[] = {
        {Settings::MODE_NORMAL, true, withLesson({"welcome."})},
        {Settings::MODE_NORMAL, false, {}},
        {Settings::MODE_PLUS, true, {plus, "the tutorial is not available in this game mode"}},
        {Settings::MODE_PLUS, false, {plus}},
        {Settings::MODE_ZEN, true, withLesson(zen)},
        {Settings::MODE_ZEN, false, zen},
    };
    for (const auto& [mode, enabled, expected] : games) {
        SCOPED_TRACE(concat("mode ", mode, ", tutorial: ", enabled));
        restartTutorial(mode, enabled);
        // Nothing is said in the first second of a game.
        EXPECT_THAT(listen(1), IsEmpty());
        EXPECT_EQ(listen(300), expected);
    }
}

TEST_F(TutorialTest, HintsComeAndGoWithTheirSteps) {
    // The calls add up: no hint at 7 seconds, the room type at 9, and the highlighted room by 29.
    // The tests below use the same times to reach the same steps.
    listen(7);
    EXPECT_EQ(display.roomType, std::nullopt);
    listen(2);
    EXPECT_EQ(display.roomType, CellType::floor);
    EXPECT_EQ(tutorial.highlightRoom(), nullptr);
    listen(20);
    EXPECT_NE(tutorial.highlightRoom(), nullptr);

    // An unfinished corridor is enough to end the building hints. What is wanted next is a
    // builder, so the swipe from idle to construction takes their place.
    unfinished.place(CellType::floor);
    listen(1);
    EXPECT_EQ(display.roomType, std::nullopt);
    EXPECT_EQ(tutorial.highlightRoom(), nullptr);
    EXPECT_EQ(display.swipe, (Swipe{TaskType::idle, TaskType::construction}));

    assignAll(TaskType::construction);
    // The job counts have to be brought up to date after minions are given new jobs, before the
    // tutorial can see the change.
    recount();
    listen(1);
    EXPECT_EQ(display.swipe, std::nullopt);
}

// Until the next game's tutorial first updates, the world would go on outlining a room of the old one.
TEST_F(TutorialTest, AResetDropsTheHighlightedRoom) {
    listen(29);
    ASSERT_NE(tutorial.highlightRoom(), nullptr);
    tutorial.reset();
    EXPECT_EQ(tutorial.highlightRoom(), nullptr);
}

TEST_F(TutorialTest, StepsWaitForTheBarWhileTheClockRunsOn) {
    listen(9);
    display.isMoving = true;
    EXPECT_THAT(listen(60), IsEmpty());
    // The clock counts all 69 seconds, but the message did not age during the 60 in which the bar
    // was moving. Its remaining reading time is still to come, so the next line needs more than 5
    // further seconds.
    EXPECT_DOUBLE_EQ(tutorial.time(), 69);

    display.isMoving = false;
    EXPECT_THAT(listen(5), IsEmpty()) << "the message has not used up its reading time";
    EXPECT_THAT(listen(2), ElementsAre(HasSubstr("rooms can only connect")));
}

TEST_F(TutorialTest, WarningsInterruptTheLessonOnceAndThenHandItBack) {
    const auto lesson = HasSubstr("drag a corridor");
    const auto regain = HasSubstr("you can regain resources");
    listen(31);

    // The stock stays at 0 from here on, yet the warning is given once. The lesson's line is shown
    // anew when its turn comes back, which is why it closes each list.
    setStock(Resource::material, 0);
    EXPECT_THAT(listen(40),
                ElementsAre("you have run out of material.", HasSubstr("an extractor"), regain, lesson));
    setStock(Resource::energy, 0);
    EXPECT_THAT(listen(40),
                ElementsAre("you have run out of energy.", HasSubstr("a reactor"), regain, lesson));
    setStock(Resource::food, 0);
    EXPECT_THAT(listen(40), ElementsAre("you have run out of food.", HasSubstr("need gardens"),
                                        "you have run out of food.", HasSubstr("need a kitchen"), lesson));
    setWave(0);
    EXPECT_THAT(listen(40), ElementsAre(HasSubstr("harmless scouts"), HasSubstr("next wave"), lesson));

    // Unlike the shortages, this warning holds until the room is gone, so the lesson does not
    // return in the first 40 seconds. The reference is not used again after the removal.
    Room& mistake = unfinished.place(CellType::reactor);
    EXPECT_THAT(listen(40), ElementsAre(HasSubstr("start with a corridor"), HasSubstr("you just built")));
    station().remove(mistake);
    EXPECT_THAT(listen(40), ElementsAre(lesson));
}

TEST_F(TutorialTest, TheAttackWarningStaysUntilThePlayerIsArmed) {
    settle();
    ASSERT_THAT(listen(2), ElementsAre(HasSubstr("to start building")));
    setWave(-1, Wave::beaten, 17);
    // The second line stays up until a weapons room stands, and the one after it until a minion is
    // on weapons duty; only then does the interrupted step return.
    EXPECT_THAT(listen(30), ElementsAre(HasSubstr("attack is imminent"), HasSubstr("build a weapons room")));

    finished.place(CellType::weapon);
    EXPECT_THAT(listen(30), ElementsAre(HasSubstr("to defense")));
    assign(*station().minions.front(), TaskType::weapons);
    recount();
    EXPECT_THAT(listen(1), ElementsAre(HasSubstr("to start building")));
}

TEST_F(TutorialTest, MonolithsAreAnnouncedEvenWithTheTutorialOffButNotAgainAfterALoad) {
    restartTutorial(Settings::MODE_NORMAL, false);
    finished.reach(*station().rooms[1]);
    EXPECT_THAT(listen(30), ElementsAre(HasSubstr("you have uncovered a monolith")));

    // All upgrades are unlocked at once, and their announcements still come one after another.
    for (const Upgrade upgrade : allValues<Upgrade>())
        station().unlockUpgrade(upgrade);
    EXPECT_THAT(listen(60), ElementsAre(HasSubstr("weapons reach further"), HasSubstr("minions move faster"),
                                        HasSubstr("more efficient"), HasSubstr("enemy is delayed")));

    // A reset to a time already played is what a load looks like; monoliths and upgrades that are
    // already there are then passed over.
    tutorial.reset(tutorial.time());
    EXPECT_THAT(listen(60), IsEmpty());
}

TEST_F(TutorialTest, GameOverSumsTheGameUpAndHasTheLastWord) {
    const struct {
        double age;
        int wave;
        Wave moment;
        const char* summary;
    } games[] = {
        {29, -1, Wave::beaten, "0 minutes (0 waves)."},
        {89, 1, Wave::attacking, "1 minute (1 wave)."},
        {90, 1, Wave::beaten, "2 minutes (2 waves)."},
        {1234, 5, Wave::attacking, "21 minutes (5 waves)."},
    };
    killCrew();
    // An empty energy store would normally bring its own warning; here it must stay silent.
    setStock(Resource::energy, 0);
    for (const auto& [age, wave, moment, summary] : games) {
        station().core->age = age;
        setWave(wave, moment);
        tutorial.reset(100);
        EXPECT_THAT(listen(60), ElementsAre(concat("game over. you survived for ", summary)));
    }
}

} // namespace
