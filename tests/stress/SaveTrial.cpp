/*
 * Plays one save file in a game of its own, to see whether it loads and survives some handling.
 * trySave builds a Trial, which launches the game on the file, and calls play() only if the log
 * says that the station has loaded. All random choices come from a generator seeded with the
 * file's hash.
 */
#include "stress/SaveTrial.h"

#include "support/GameDriver.h"
#include "util/SaveData.h"

namespace {

class Trial : public GameDriver {
public:
    // The same file is always played the same way, and different files in different ways.
    explicit Trial(std::string file) : _random(std::hash<std::string>()(file)) {
        machine.graphics().recording = false;
        machine.audio().recording = false;
        // The file must be in the store before launch() starts the game. Its hash was taken in the
        // initializer list, while the string still held its text.
        machine.files().contents[SaveData::Path()] = std::move(file);
        launch();
    }

    // Both checks are needed: without the first, a file that the game never tried to load would
    // pass.
    bool hasLoaded() {
        return machine.host().logged("Loading...") && !machine.host().logged("Failed to load station");
    }

    void play() {
        runLongFrames(2);
        game().gui->menuEvent(GameEvent::RESUME_GAME);
        runLongFrames(8);

        tapRoom();
        if (Room* selected = build().selected(); selected && !selected->constructed())
            build().prioritize(*selected);
        reassignOne();
        runLongFrames(3);

        build().removeRoom();
        placeRoom();
        runLongFrames(6);
        // This comes last because it destroys the root that game() and station() depend on.
        quit();
    }

private:
    // Each sees the panels' tweens through, and is the longest step that the simulation ever takes.
    void runLongFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            game().timestep.gameSpeed = Settings::getFastForwardSpeed();
            machine.clock().advance(1100);
            runFrames();
        }
    }

    template <class List>
    auto pick(const List& list) {
        return list[_random.index(list.size())];
    }

    // Tries up to 40 random spots next to existing rooms. The move is the offset from one of the
    // new room's cells to the doorway, so a cell at (2, 3) and a doorway at (5, 1) give (3, -2).
    void placeRoom() {
        constexpr int ATTEMPTS = 40;
        build().showRoom(pick(BuildManager::cellTypes));
        for (int attempt = 0; attempt < ATTEMPTS && build().room() && !build().canBuild(); ++attempt) {
            const CellPos doorway =
                pick(pick(station().rooms)->cellsOrdered())->beside(pick(Cell::DIRECTIONS));
            build().moveRoom(doorway - pick(build().room()->cellsOrdered())->getPosition());
        }
        build().buildRoom();
    }

    void tapRoom() {
        Room& room = *pick(station().rooms);
        tap(onStage(room.entrance->getPosition()));

        // It may lie under a panel, or off the screen.
        if (room.isRemovable())
            build().setSelected(&room);
    }

    // The two columns are drawn separately, so the swipe may end where it began.
    void reassignOne() {
        const auto anyColumn = [this] {
            return Point{TaskPicker::getSwipeX(pick(TaskManager::taskTypes)) + 10, TaskPicker::getSwipeY()};
        };
        press(anyColumn());
        moveTo(anyColumn());
        lift();
    }

    Random _random;
};

} // namespace

bool trySave(std::string file) {
    Trial trial(std::move(file));
    if (!trial.hasLoaded())
        return false;
    trial.play();
    return true;
}
