#pragma once

#include "effects/ParticleManager.h"
#include "population/EnemyManager.h"
#include "population/TaskManager.h"
#include "population/actors/Minion.h"
#include "station/BuildManager.h"
#include "support/Runtime.h"
#include "support/StationBuilder.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <string>

// The simulation with nothing above it: a new station on a map, and a clock to run it by.
class StationFixture {
public:
    // As on a slow machine, which keeps long games short.
    static constexpr double TICK = 1.0 / 20;

    explicit StationFixture(std::string_view map = "map") { restart(map); }

    void restart(std::string_view map = "map") {
        Settings::restoreDefaults();
        StationBuilder::startGame(build, map);
        waves.reset();
    }

    // Past the opening, with corridors that leave space for rooms.
    void settle(int corridors = 4) {
        StationBuilder::skipOpening(station());
        for (int i = 0; i < corridors; ++i)
            finished.place(CellType::floor, CellPos{i % 2 == 0 ? -6 : 4, -4});
    }

    Station& station() const { return build.station(); }
    Inventory& stock() const { return *station().core->inventory; }

    void tick() {
        runtime.advance(TICK);
        station().update(TICK);
        ParticleManager::update(TICK);
        waves.update(TICK, false);
    }

    // False when the time ran out first.
    template <class Condition>
    bool runUntil(double seconds, Condition condition) {
        for (double time = 0; time < seconds && !condition(); time += TICK)
            tick();
        return condition();
    }

    void run(double seconds) {
        runUntil(seconds, [] { return false; });
    }

    Minion& assign(Minion& minion, TaskType type) const {
        minion.setTask(TaskManager::getTaskInstanceStatic(type, minion, station()));
        return minion;
    }

    void assignAll(TaskType type) const {
        for (Minion* minion : station().minions)
            assign(*minion, type);
    }

    // A new minion, on the core's doorstep unless a cell is given.
    Minion& hire(TaskType type, Cell* cell = nullptr) const {
        Cell& place = cell ? *cell : *station().core->doorstep;
        return assign(station().addMinion(std::make_unique<Minion>(station(), place)), type);
    }

    bool isAllBuilt() const { return std::ranges::all_of(station().rooms, &Room::constructed); }
    int timesPlayed(const std::string& sound) {
        return runtime.machine.audio().timesPlayed("sounds/" + sound);
    }

    Runtime runtime;
    BuildManager build;
    EnemyManager waves{build};
    StationBuilder finished{build, StationBuilder::Finish::atOnce};
    StationBuilder unfinished{build, StationBuilder::Finish::byCrew};
};
