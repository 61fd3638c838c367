/*
 * Stands in for the achievements service in tests. The constructor hands GameCenter a Service that
 * refers back to this object, and the destructor shuts GameCenter down while the members it writes
 * to still exist.
 */
#pragma once

#include "platform/Strings.h"
#include "progress/GameCenter.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Puts a service behind the game center for as long as it lives. It notes every call, and a login waits until
// the test answers it.
class FakeAchievements {
public:
    FakeAchievements() { GameCenter::init(std::make_unique<Service>(*this)); }
    ~FakeAchievements() { GameCenter::shutdown(); }

    // The callback is taken out before it runs, so a new login started from inside it is kept.
    // Without a waiting login this throws std::bad_function_call.
    void answerLogin(bool success) { std::exchange(_onLogin, {})(success); }
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    // Read whenever initialize() is called, so a change matters only to later calls.
    bool isAvailable = true;
    std::vector<std::string> calls;

private:
    struct Service final : AchievementsAPI {
        explicit Service(FakeAchievements& owner) : fake(owner) {}

        bool initialize() override { return fake.isAvailable; }
        void submitAchievement(std::string_view label) override { fake.calls.emplace_back(label); }
        void showLeaderboards() override { fake.calls.emplace_back("leaderboards"); }
        void showAchievements() override { fake.calls.emplace_back("achievements"); }

        void connect(std::function<void(bool)> onComplete) override {
            fake.calls.emplace_back("login");
            fake._onLogin = std::move(onComplete);
        }

        void submitScore(std::string_view label, int score, bool isTime) override {
            // A label of "a" with a score of 90 is noted as "a: 90 s" if it is a time, and as "a:
            // 90" otherwise.
            fake.calls.push_back(concat(label, ": ", score, isTime ? " s" : ""));
        }

        FakeAchievements& fake;
    };

    std::function<void(bool)> _onLogin;
};
