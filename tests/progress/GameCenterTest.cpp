/*
 * Checks when scores and achievements reach the game service and in which order. Reports wait in a
 * queue until a login succeeds. The fake service records the calls it gets, and the fixture adds
 * the connection events to the same list, so one comparison covers the order of both.
 */
#include "support/FakeAchievements.h"
#include "support/Runtime.h"
#include "util/settings/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameCenterTest : public testing::Test, public EventReceiver {
protected:
    GameCenterTest() {
        for (const auto type : {GameCenter::CONNECTED, GameCenter::DISCONNECTED, GameCenter::FAILED})
            GameCenter::eventDispatcher().addEventListener(type, this, &GameCenterTest::handleOutcome);
    }

    void handleOutcome(const Event& event) {
        // Brackets tell events from calls to the service.
        service.calls.emplace_back(event.is(GameCenter::CONNECTED) ? "(connected)"
                                   : event.is(GameCenter::FAILED)  ? "(failed)"
                                                                   : "(disconnected)");
    }

    Runtime runtime;
    FakeAchievements service;
};

TEST_F(GameCenterTest, ReportsWaitForTheLoginAndGoOutAchievementsFirst) {
    GameCenter::onReset();
    EXPECT_THAT(service.takeCalls(), IsEmpty());

    GameCenter::reportScore("waves", 12);
    EXPECT_THAT(service.takeCalls(), ElementsAre("login"));
    GameCenter::reportAchievement("first");
    GameCenter::reportScore("time", 1800, true);
    GameCenter::reportAchievement("second");
    service.takeCalls();

    service.answerLogin(true);
    GameCenter::reportAchievement("third");
    // Waiting achievements go out with the newest first, and scores follow in the order of their
    // reports. The event comes after the queue is empty, and a later report goes straight through.
    EXPECT_THAT(service.takeCalls(),
                ElementsAre("second", "first", "waves: 12", "time: 1800 s", "(connected)", "third"));
}

TEST_F(GameCenterTest, ARefusedLoginIsTriedAgainOnlyWhenThePlayerAsks) {
    GameCenter::onReset();
    GameCenter::reportAchievement("first");
    // The time a refusal takes decides the event: 999 on the clock counts as failed, 1000 as
    // disconnected. The report made after the refusal starts no new login.
    runtime.machine.clock().advance(999);
    service.answerLogin(false);
    GameCenter::reportAchievement("second");
    EXPECT_THAT(service.takeCalls(), ElementsAre("login", "(failed)"));

    GameCenter::enable();
    runtime.machine.clock().advance(1000);
    service.answerLogin(false);
    EXPECT_THAT(service.takeCalls(), ElementsAre("login", "(disconnected)"));

    // The leaderboards open as soon as the login succeeds, before the queue is sent.
    GameCenter::show(true);
    service.answerLogin(true);
    GameCenter::show();
    EXPECT_THAT(service.takeCalls(),
                ElementsAre("login", "leaderboards", "second", "first", "(connected)", "achievements"));
}

TEST_F(GameCenterTest, ADeviceWithoutTheServiceIsLeftAlone) {
    service.isAvailable = false;
    GameCenter::onReset();
    GameCenter::reportAchievement("first");
    GameCenter::show();

    EXPECT_FALSE(GameCenter::enabled());
    EXPECT_THAT(service.takeCalls(), IsEmpty());
    // The report was queued, although the service got no call.
    EXPECT_THAT(runtime.machine.host().lines,
                testing::IsSupersetOf({"Trying to send 1 queued items...", "Not connected to GameCenter"}));
}

TEST_F(GameCenterTest, TheOptionCutsTheServiceOffAndLosesNoReport) {
    GameCenter::onReset();
    GameCenter::checkConnection();
    service.answerLogin(true);
    service.takeCalls();

    Settings::ACHIEVEMENTS_ENABLED = false;
    GameCenter::reportScore("waves", 1);
    EXPECT_THAT(service.takeCalls(), IsEmpty());

    Settings::ACHIEVEMENTS_ENABLED = true;
    // The next report after the option is back on also sends the one held back, older first and
    // without a new login.
    GameCenter::reportScore("waves", 2);
    EXPECT_THAT(service.takeCalls(), ElementsAre("waves: 1", "waves: 2"));
}

} // namespace
