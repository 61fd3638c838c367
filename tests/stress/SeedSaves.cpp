/*
 * Plays two games through fixed stages and collects six save files, three from each. The small
 * game is saved when new, while building and in battle. The rich one is saved with its work nearly
 * done, in battle, and after rooms and a target have been lost. The stages build on each other, so
 * their order matters: buildEverything needs a second room, and sellAndLoseTargets needs an enemy.
 */
#include "stress/SeedSaves.h"

#include "population/Spawner.h"
#include "population/actors/EnemyPyramid.h"
#include "population/actors/EnemyScout.h"
#include "population/actors/EnemyWorm.h"
#include "population/actors/InstaBuilder.h"
#include "station/grid/ResourceCell.h"
#include "station/modules/HarvesterModule.h"
#include "support/GameDriver.h"
#include "support/StationBuilder.h"
#include "util/SaveData.h"

#include <cmath>

namespace {

// One game, which is saved at each stage of its growth.
class GrowingGame : public GameDriver {
public:
    explicit GrowingGame(int mode) {
        machine.setRecording(false);
        launchNewGame(mode);
    }

    // Taking the focus away makes the game write its save, which is then read from the store. at()
    // throws if nothing has been written.
    std::string save() {
        machine.clock().advance(1000);
        root().focus(false);
        return machine.files().contents.at(SaveData::Path());
    }

    // Updates the station directly in steps of 0.1, so 1.5 seconds are 15 steps. The count is
    // rounded because a quotient such as 0.3 / 0.1 falls just below 3, and truncating it would
    // lose a step.
    void simulate(double seconds) {
        constexpr double STEP = 0.1;
        for (long step = std::lround(seconds / STEP); step > 0; --step)
            station().update(STEP);
        runFrames();
    }

    // Every cell costs time in every run, and one field is much like another.
    void clearFarFields() {
        constexpr double NEAR = 7;
        // The loop runs over a vector of its own, so removing a field cannot disturb it.
        for (const auto& cell : std::vector(station().cellsOrdered()))
            if (auto* field = dynamic_cast<ResourceCell*>(cell.get());
                field && Point::distance(field->center(), station().core->doorstep->center()) > NEAR)
                station().removeField(*field);
    }

    void startBuilding() {
        StationBuilder::skipOpening(station());
        StationBuilder(build(), StationBuilder::Finish::atOnce).place(CellType::floor);
        // This room is left to the crew, so the minion hired next has something to construct.
        StationBuilder(build(), StationBuilder::Finish::byCrew).place(CellType::floor);
        hire(TaskType::construction);
        simulate(3);
    }

    void buildEverything() {
        StationBuilder finished(build(), StationBuilder::Finish::atOnce);
        // at() throws if the station has only one room.
        finished.reach(*station().rooms.at(1));
        finished.placeExtractor();
        for (const CellType type :
             {CellType::reactor, CellType::garden, CellType::kitchen, CellType::weapon, CellType::barrack})
            finished.place(type);
        StationBuilder(build(), StationBuilder::Finish::byCrew).place(CellType::reactor);

        // The quarters start on a minion only while the crew is small.
        simulate(1);
        for (const TaskType task : TaskManager::taskTypes)
            hire(task);
        simulate(25);
    }

    // Soon after a load, a minion is born, a field is drained and a monolith is decoded.
    void bringWorkToItsEnd() {
        for (const Room* room : station().rooms) {
            if (room->type() == CellType::barrack)
                room->inventory->add(Resource::food, Settings::MINION_FOOD_COST);
            if (const auto* extractor = dynamic_cast<HarvesterModule*>(room->module.get())) {
                // The reference cast throws if the cell at the source's position is not a resource
                // cell.
                auto& field = dynamic_cast<ResourceCell&>(*station().get(extractor->source()->getPosition()));
                while (field.value() > 1)
                    field.getResource(*station().core->inventory);
            }
            // Tops the progress up to just short of 1: a module at 0.4 gets 0.599.
            if (room->module)
                room->module->addProgress(0.999 - room->module->progress());
        }
    }

    void startBattle() {
        const Point core = station().core->doorstep->center();
        station().addMinion(std::make_unique<InstaBuilder>(station(), *station().core->doorstep));
        station().addEnemy(std::make_unique<EnemyWorm>(core));
        station().addEnemy(std::make_unique<EnemyScout>(core + Point{3, 3}));
        station().addEnemy(std::make_unique<EnemyPyramid>(core + Point{2, 0}));
        station().spawner->spawnInstabuilder(*station().core->doorstep, 3);
        station().unlockUpgrade(Upgrade::minionBoost);
        game().enemies->spawn(true);
        simulate(1.5);
    }

    void sellAndLoseTargets() {
        // Copied because remove() takes rooms out of the station during the loop.
        for (Room* room : std::vector(station().rooms)) {
            if (room->type() == CellType::garden || room->type() == CellType::barrack) {
                // The food and the minion are spawned while the room is still in the station, so
                // they start out at a room that is removed right after.
                station().spawner->spawnResource(*room, Resource::food, 1);
                station().spawner->spawnMinion(*room->entrance, 1);
                station().remove(*room);
            }
        }
        // The damage equals the hit points that the target has left. The enemy list must not be
        // empty here, so startBattle has to come first.
        for (Minion* minion : station().minions)
            if (minion == station().enemies.front()->shooter->target())
                minion->takeDamage(minion->hp);
        runFrames();
    }

private:
    // The station takes ownership of the minion first, and the task instance is then made for that
    // same minion.
    void hire(TaskType task) {
        Minion& minion = station().addMinion(std::make_unique<Minion>(station(), *station().core->doorstep));
        minion.setTask(game().tasks->getTaskInstance(task, minion));
    }
};

} // namespace

std::vector<std::string> makeSeedSaves() {
    std::vector<std::string> saves;
    {
        // The block destroys this game before the rich one starts, since each brings its own
        // platform.
        GrowingGame small(Settings::MODE_PLUS);
        small.clearFarFields();
        saves.push_back(small.save());
        small.startBuilding();
        saves.push_back(small.save());
        small.startBattle();
        saves.push_back(small.save());
    }

    GrowingGame rich(Settings::MODE_NORMAL);
    rich.startBuilding();
    rich.buildEverything();
    // Fields are cleared only after the building is done, unlike in the small game, which clears
    // them at the start.
    rich.clearFarFields();
    rich.bringWorkToItsEnd();
    saves.push_back(rich.save());
    rich.startBattle();
    saves.push_back(rich.save());
    rich.sellAndLoseTargets();
    saves.push_back(rich.save());
    return saves;
}
