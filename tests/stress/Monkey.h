#pragma once

#include "platform/Random.h"
#include "support/GameDriver.h"

#include <map>
#include <string>
#include <vector>

// A player with no sense and no patience, on a machine that misbehaves. Most of its gestures are aimed, so
// that it builds, sells and fights, but any of them may be cut across by a stray finger, a resize, a pause or
// a restart. Its seed decides everything, beginning with the game that it starts in: one of the three modes,
// or the late-game station.
class Monkey {
public:
    // How often each thing happened, to show how far the play went.
    using Tally = std::map<std::string, long>;

    Monkey(std::uint64_t seed, Tally& tally);

    // Throws std::runtime_error when the station is unsound, a save does not load, or play cannot be resumed.
    void play(long frames);

private:
    struct Habit {
        double weight;
        void (Monkey::*act)();
    };

    struct Census {
        const Station* station = nullptr;
        double age = 0;
        long rooms = 0;
        long finishedRooms = 0;
        long crew = 0;
        long enemies = 0;
        long upgrades = 0;
        long wave = 0;
        long beatenWave = 0;
        bool alive = true;
    };

    void indulge(std::initializer_list<Habit> habits);

    // Gestures. They keep no pointer into the game over a frame, as any frame may restart it.
    void buildRoom();
    void meddleWithRoom();
    void assignCrew();
    void fastForward();
    void lookAtStation();
    void scribble();
    void pinch();
    void pressAnyButton();
    void resume();
    void startNewGame();
    void dawdle() { wait(count(40)); }

    // Mishaps, which take no frame.
    void strayFinger();
    void strayMouse();
    void resize();
    void loseFocus();
    void pause();
    void pressBackKey() { input().pressBackKey(); }
    void restart();
    void receiveSupplies();

    // The hand that makes the gestures is now a finger, now the mouse.
    void press(Point place);
    void moveTo(Point place);
    void lift();
    void tap(Point place);
    void drag(Point from, Point to);
    void tapSecondFinger();
    void tapButton(std::string_view label);
    void letGoOfEverything();

    void wait(int frames = 1);
    void runFrame();
    void inspect();
    void inspectSave();
    void takeCensus();

    std::optional<Point> findSpotForRoom(Point finger);
    Point anywhere();
    Point anyCell();
    bool chance(double probability) { return _random.next() < probability; }
    int count(int limit) { return static_cast<int>(_random.index(static_cast<std::size_t>(limit))); }
    TestInput& input() { return _driver.machine.input(); }

    template <class List>
    auto pick(const List& list) {
        return list[_random.index(std::size(list))];
    }

    Random _random;
    GameDriver _driver;
    Tally& _tally;
    Census _census;
    bool _usesMouse = false;
    long _frame = 0;
    long _lastFrameOfPlay = 0;
    int _inspectedWrites = 0;
};
