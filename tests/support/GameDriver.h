#pragma once

#include "game/Game.h"
#include "shell/Root.h"
#include "support/TestPlatform.h"

#include <optional>
#include <string_view>

// The whole game on the test platform, and a pair of hands to play it with. Places are in stage units. Each
// action runs as many frames as it takes, and what cannot be done throws std::runtime_error.
class GameDriver {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    // The game is not launched yet, so that the machine's files and screen can be prepared first.
    explicit GameDriver(std::uint64_t seed = 1) : machine(seed) {}

    // Starts the program and runs its first frame. Quitting saves, as closing the window does.
    void launch();
    void quit();

    // Short cuts from a program that is not running into play. They make the title menu's choice without
    // fingers, whatever the player has earned, and end with the panels in place and the world running.
    void launchAndResume();
    void launchNewGame(int mode = Settings::MODE_NORMAL);

    void runFrames(int count = 1) { machine.runFrames(*_root, count); }
    void runSeconds(double seconds) { runFrames(static_cast<int>(seconds * FRAMES_PER_SECOND)); }

    // False when the time ran out first.
    template <class Condition>
    bool runUntil(Condition isMet, double maxSeconds) {
        for (int frame = 0; frame < maxSeconds * FRAMES_PER_SECOND && !isMet(); ++frame)
            runFrames();
        return isMet();
    }

    void press(Point place, int finger = 0);
    void moveTo(Point place, int finger = 0);
    void lift(int finger = 0);
    void tap(Point place);

    // Too slow to be taken for a tap, and at rest before it lifts.
    void drag(Point from, Point to);

    // The middle of the first text on the screen that contains this one. It needs the draws to be recorded.
    std::optional<Point> findText(std::string_view part);
    void tapText(std::string_view part);

    Point onStage(CellPos cell) const {
        Point grid = cell.toPoint();
        return game().render->gridToScreen(grid);
    }

    Root& root() { return *_root; }
    Game& game() const { return _root->game(); }
    BuildManager& build() const { return *game().build; }
    Station& station() const { return build().station(); }

    TestPlatform machine;

private:
    void launchAndChoose(GameEvent::Type choice);

    std::optional<Root> _root;
};
