#pragma once

#include "display/events/EventDispatcher.h"
#include "util/AchievementsAPI.h"

#include <memory>
#include <string_view>

// Stands between the game and a service for achievements and leaderboards. Reports wait in a queue until
// there is a connection, achievements ahead of scores. With the empty service there never is one.
class GameCenter {
public:
    static constexpr EventType<Event> CONNECTING{"gamecenter_connecting"};
    static constexpr EventType<Event> CONNECTED{"gamecenter_connected"};
    static constexpr EventType<Event> DISCONNECTED{"gamecenter_disconnected"};
    static constexpr EventType<Event> FAILED{"gamecenter_failed"};
    static constexpr EventType<Event> TOGGLE_DISABLED{"gamecenter_toggle"};

    // Only the first call counts, for both of these. The second applies the player's option.
    static void init(std::unique_ptr<AchievementsAPI> api = std::make_unique<EmptyAPI>());
    static void onReset();
    static void shutdown();

    static EventDispatcher& eventDispatcher();

    // The option is on, and the device has the service.
    static bool enabled();
    static void enable();
    static void disable();

    // Starts a login if there is none, but after a refusal only when told to ignore that.
    static bool checkConnection(bool ignoreDismissed = false);

    // Opens one of the service's own screens, now or after the next login. A login that the service answers
    // before it returns comes too early for that, and leaves the screen to the player's next request.
    static void show(bool leaderboards = false);

    static void reportScore(std::string_view category, int score, bool isTime = false);
    static void reportAchievement(std::string_view category);

private:
    static void connect();
    static void handleConnect(bool success);
    static void sendQueue();
};
