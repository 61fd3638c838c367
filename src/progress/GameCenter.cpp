/*
 * Queues reports and passes them to the service once a login has succeeded. A report goes into the
 * queue and sendQueue() asks checkConnection(), which starts a login if need be; the answer
 * reaches handleConnect(), which on success calls sendQueue() again. All of this shares one State,
 * created by init() and dropped by shutdown(), so init() has to come before the calls that use it.
 */
#include "progress/GameCenter.h"

#include "display/Lib.h"
#include "util/settings/Settings.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace {

// Nobody turns a login down faster than this, in milliseconds: a quicker refusal is the device's.
constexpr int QUICKEST_REFUSAL = 1000;

struct GameCenterData {
    std::string label;
    bool isScore = false;
    int score = 0;
    bool isTime = false;
};

struct State {
    std::unique_ptr<AchievementsAPI> api;
    EventDispatcher eventDispatcher;
    std::deque<GameCenterData> queue;

    bool firstReset = true;
    bool initialized = false;
    // What the service's initialize() answered. It is asked once, so a device without the service
    // stays incapable until shutdown.
    bool capable = false;
    bool loggedIn = false;
    bool retryLogin = true;
    int startedConnection = 0;

    bool showOnLogin = false;
    bool showLeaderboardsOnLogin = false;
};

std::unique_ptr<State> state;

void announce(EventType<Event> type) {
    state->eventDispatcher.dispatchEvent(Event(type));
}

void submit(const GameCenterData& report) {
    if (report.isScore) {
        Lib::trace("Reporting score:", report.score, " for category: ", report.label);
        state->api->submitScore(report.label, report.score, report.isTime);
    } else {
        Lib::trace("Reporting achievement:", report.label);
        state->api->submitAchievement(report.label);
    }
}

} // namespace

void GameCenter::init(std::unique_ptr<AchievementsAPI> api) {
    if (state)
        return;
    state = std::make_unique<State>();
    state->api = std::move(api);
}

void GameCenter::onReset() {
    if (!std::exchange(state->firstReset, false))
        return;
    if (Settings::ACHIEVEMENTS_ENABLED)
        enable();
    else
        disable();
}

void GameCenter::shutdown() {
    state.reset();
}

EventDispatcher& GameCenter::eventDispatcher() {
    return state->eventDispatcher;
}

bool GameCenter::enabled() {
    return Settings::ACHIEVEMENTS_ENABLED && state->initialized && state->capable;
}

void GameCenter::enable() {
    if (state->initialized) {
        checkConnection(true);
    } else {
        state->loggedIn = false;
        state->retryLogin = true;
        state->showOnLogin = false;
        state->capable = state->api->initialize();
        state->initialized = true;
    }
    announce(TOGGLE_DISABLED);
}

void GameCenter::disable() {
    // enabled() reads the option itself, so there is no state to change here.
    announce(TOGGLE_DISABLED);
}

bool GameCenter::checkConnection(bool ignoreDismissed) {
    if (!enabled())
        return false;
    if (state->loggedIn)
        return true;
    if (ignoreDismissed || state->retryLogin)
        connect();
    return false;
}

void GameCenter::show(bool leaderboards) {
    if (!checkConnection(true)) {
        state->showOnLogin = true;
        state->showLeaderboardsOnLogin = leaderboards;
        return;
    }

    if (leaderboards)
        state->api->showLeaderboards();
    else
        state->api->showAchievements();
    state->showOnLogin = false;
}

void GameCenter::reportScore(std::string_view category, int score, bool isTime) {
    state->queue.push_back({std::string(category), true, score, isTime});
    sendQueue();
}

void GameCenter::reportAchievement(std::string_view category) {
    // Achievements go in at the front, so a score A followed by achievements B and C is sent as C,
    // B, A.
    state->queue.push_front({std::string(category)});
    sendQueue();
}

void GameCenter::connect() {
    // Noted before the call, since the service may answer before connect() returns.
    state->startedConnection = Lib::getTimer();
    announce(CONNECTING);
    state->api->connect(handleConnect);
}

void GameCenter::handleConnect(bool success) {
    const int elapsed = Lib::millisecondsSince(state->startedConnection);
    Lib::trace("Game Center connected: ", success, " took: ", elapsed);
    // A failure while logged in is a lost session and not a refusal, so it leaves retryLogin as it
    // was.
    if (!state->loggedIn && !success)
        state->retryLogin = false;
    // Has to be set before show() and sendQueue(), which would otherwise find no connection and
    // could start another login.
    state->loggedIn = success;

    if (success) {
        if (state->showOnLogin)
            show(state->showLeaderboardsOnLogin);
        sendQueue();
        announce(CONNECTED);
    } else if (elapsed >= QUICKEST_REFUSAL) {
        // A failure after 1500 ms is taken for a real refusal, one after 200 ms for the device's
        // own.
        announce(DISCONNECTED);
    } else {
        Lib::trace("Failed Game Center connection quickly, probably disabled");
        announce(FAILED);
    }
}

void GameCenter::sendQueue() {
    Lib::trace("Trying to send ", state->queue.size(), " queued items...");
    if (!checkConnection()) {
        Lib::trace("Not connected to GameCenter");
        return;
    }
    // The queue is emptied before sending, so a report added meanwhile waits in the fresh one.
    for (const GameCenterData& report : std::exchange(state->queue, {}))
        submit(report);
}
