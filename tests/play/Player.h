#pragma once

#include "play/Planner.h"
#include "support/GameDriver.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Someone who plays one session of a launched game. They may look at anything, but change it only with their
// fingers. What they cannot do, or wait for in vain, throws std::runtime_error.
class Player : public EventReceiver {
public:
    using Condition = std::function<bool()>;

    // A task for each minion in turn. The last is for all the rest.
    using Roster = std::vector<TaskType>;

    explicit Player(GameDriver& driver);

    // Taps a choice of the title menu once it has come to rest.
    void choose(std::string_view label);
    void startNewGame(std::string_view mode);
    void resume();
    void goHome();

    // Each looks at the next frame for a text that contains this one.
    bool sees(std::string_view text);
    Point locate(std::string_view text);

    // Every message that has come up, without its colours.
    const std::vector<std::string>& messages() const { return _messages; }

    // Waits until a message that starts like this has come up.
    void read(std::string_view start);

    // The steps of placing a room, and all of them together.
    void dragOut(CellType type, const Footprint& near);
    void fit(const Footprint& spot);
    const Room& confirm();
    const Room& place(CellType type);

    // Lays corridors for as long as there is no spot for such a room.
    Footprint makeSpaceFor(CellType type);

    void moveMinion(TaskType from, TaskType to);

    // Watches at the normal speed, for at most so many seconds.
    void waitUntil(std::string_view what, const Condition& isMet, double maxSeconds = 120);

    // Holds three fingers down. False when the game seconds ran out first.
    bool fastForward(const Condition& isMet, double maxGameSeconds);

    // Fast-forwards with the crew on these tasks, and calls it to the weapons for every wave of worms.
    void workUntil(std::string_view what, const Roster& roster, const Condition& isMet);

private:
    void handleMessage();
    void waitForPlay();

    const Station& station() const { return _driver.station(); }
    Footprint pendingRoom() const;
    void bringIntoView(CellPos cell);
    void assign(const Roster& roster);
    bool isThreatened() const;

    GameDriver& _driver;
    Planner _planner;
    std::vector<std::string> _messages;
};
