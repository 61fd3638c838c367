// tovimarnet_soak GAME_MINUTES
//
// Runs the late-game station at full fast-forward while waves come and die, and watches the heap. A station
// keeps its dead, so the heap may grow by a little for each of them, and by nothing else.

#include "platform/Strings.h"
#include "population/actors/EnemyWorm.h"
#include "population/actors/Minion.h"
#include "progress/SaveManager.h"
#include "support/GameDriver.h"
#include "support/LateGame.h"
#include "support/Soundness.h"

#include <malloc.h>

#include <iostream>
#include <stdexcept>

// Present only when a sanitizer has taken the heap over.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr int REPORTS = 12;
constexpr int MAX_FRAMES_PER_MINUTE = 10'000;

// In game seconds.
constexpr double LONGEST_BATTLE = 30;
constexpr double LONGEST_PEACE = 30;

constexpr long KILOBYTE = 1024;
constexpr long BYTES_PER_ACTOR = 1600; // A worm with its trail, which is the largest.
constexpr long SLACK = 64 * KILOBYTE;

long heapInUse() {
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<long>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

// A game that never ends: the dead are replaced, one of the crew cannot die, and no battle drags on.
class EndlessGame : public GameDriver {
public:
    EndlessGame() {
        machine.setRecording(false);
        launchNewGame();
        LateGame::build(build());
        game().enemies->reset();
        game().fastforward = true;
    }

    // Buffers stay as large as they have ever had to be, so a battle larger than any wave comes first.
    void warmUp() {
        constexpr int WORMS = 300;
        constexpr int MINUTES = 3;
        for (int i = 0; i < WORMS; ++i)
            station().addEnemy(std::make_unique<EnemyWorm>(Point::polar(5, i)));
        for (int minute = 0; minute < MINUTES; ++minute)
            runMinute();
        deaths = 0;

        // The last save stays in memory too.
        SaveManager::save();
    }

    void runMinute() {
        const double end = station().core->age + 60;
        for (int frame = 0; station().core->age < end; ++frame) {
            if (frame == MAX_FRAMES_PER_MINUTE)
                throw std::runtime_error("the game has stopped");
            replaceTheDead();
            hurryTheWaves();

            const auto actors = std::ssize(station().minions) + std::ssize(station().enemies);
            runFrames();
            deaths += std::max(0L, actors - std::ssize(station().minions) - std::ssize(station().enemies));
        }
        if (const std::vector<std::string> faults = findFaults(station()); !faults.empty())
            throw std::runtime_error("the station has " + faults.front());
    }

    // The files that the test platform keeps in memory are not the game's.
    long measureHeap() {
        machine.files().contents.clear();
        return heapInUse();
    }

    long deaths = 0;

private:
    void replaceTheDead() {
        Minion& survivor = *station().minions.front();
        survivor.hp = survivor.maxHp = 1e6;
        if (std::ssize(station().minions) >= LateGame::MINIONS)
            return;

        Minion& recruit = station().addMinion(std::make_unique<Minion>(station(), *station().core->doorstep));
        const TaskType task = TaskManager::taskTypes[randomIndex(TaskManager::taskTypes.size())];
        recruit.setTask(game().tasks->getTaskInstance(task, recruit));
    }

    void hurryTheWaves() {
        for (Enemy* enemy : station().enemies)
            if (enemy->age > LONGEST_BATTLE)
                enemy->takeDamage(enemy->hp);

        EnemyManager& waves = *game().enemies;
        if (EnemyManager::calculateCooldown(waves.wave()) - waves.cooldown() > LONGEST_PEACE)
            waves.spawn();
    }
};

void soak(int minutes) {
    EndlessGame game;
    game.warmUp();
    const long level = game.measureHeap();
    std::cout << "after warming up: " << level / KILOBYTE << " KB in use" << std::endl;

    for (int minute = 1; minute <= minutes; ++minute) {
        game.runMinute();
        const long heap = game.measureHeap();
        const bool isLevel = heap <= level + SLACK + game.deaths * BYTES_PER_ACTOR;
        if (!isLevel || minute % std::max(minutes / REPORTS, 1) == 0)
            std::cout << "minute " << minute << ": " << heap / KILOBYTE << " KB in use, wave "
                      << game.game().enemies->wave() << ", " << game.deaths << " dead" << std::endl;
        if (!isLevel)
            throw std::runtime_error("the heap has grown by more than the dead account for");
    }
    if (game.deaths == 0)
        throw std::runtime_error("nobody died, so this has proved little");

    // A load leaves the dead behind, and all the growth with them.
    SaveManager::save();
    game.game().reset(true);
    game.runFrames();
    const long heap = game.measureHeap();
    std::cout << "saved and loaded: " << heap / KILOBYTE << " KB in use" << std::endl;
    if (heap > level)
        throw std::runtime_error("the growth has outlived the station");
}

} // namespace

int main(int argc, char** argv) {
    const int minutes = argc == 2 ? parseInt(argv[1]).value_or(0) : 0;
    if (minutes < 1) {
        std::cerr << "usage: tovimarnet_soak GAME_MINUTES\n";
        return 2;
    }

    try {
        soak(minutes);
    } catch (const std::exception& error) {
        std::cerr << "failed: " << error.what() << '\n';
        return 1;
    }
}
