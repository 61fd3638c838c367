#pragma once

#include <functional>
#include <string_view>

// A platform's service for achievements and leaderboards.
class AchievementsAPI {
public:
    virtual ~AchievementsAPI() = default;

    // Whether the service is to be had on this device.
    virtual bool initialize() = 0;

    // Starts a login, and answers at most once with whether it succeeded.
    virtual void connect(std::function<void(bool)> onComplete) = 0;
    virtual void submitScore(std::string_view label, int score, bool isTime) = 0;
    virtual void submitAchievement(std::string_view label) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

// Stands in where there is no such service.
class EmptyAPI final : public AchievementsAPI {
public:
    bool initialize() override { return false; }
    void connect(std::function<void(bool)>) override {}
    void submitScore(std::string_view, int, bool) override {}
    void submitAchievement(std::string_view) override {}
    void showLeaderboards() override {}
    void showAchievements() override {}
};
