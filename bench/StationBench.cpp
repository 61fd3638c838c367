/*
 * Times four costs of a late-game station: its simulation step, the placement preview, and saving
 * to and loading from JSON. Each benchmark builds its own Scene, which starts a game, sets up the
 * prolonged battle and runs some ticks before anything is measured. stationTick reports the time
 * that Scene::tick takes around the station's update alone, while the others leave the timing to
 * the benchmark library.
 */
#include "effects/ParticleManager.h"
#include "station/BuildManager.h"
#include "support/LateGame.h"
#include "support/Runtime.h"
#include "support/SavedStation.h"
#include "support/StationBuilder.h"
#include "util/settings/Settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr benchmark::IterationCount TICKS_PER_SECOND = 60;

// The late game, with its battle in full swing.
struct Scene {
    explicit Scene(int scale = 1) {
        runtime.machine.setRecording(false);
        StationBuilder::startGame(build);
        LateGame::prolongBattle(LateGame::build(build, scale));
        // Two seconds of play, 2 * 60 = 120 ticks, pass before the measured loop begins.
        for (int i = 0; i < 2 * TICKS_PER_SECOND; ++i)
            tick();
    }

    // The seconds that the station took, without the clock's and the particles' share.
    double tick() {
        runtime.advance(Settings::DEFAULT_GAME_SPEED);
        ParticleManager::update(Settings::DEFAULT_GAME_SPEED);

        const auto start = std::chrono::steady_clock::now();
        build.station().update(Settings::DEFAULT_GAME_SPEED);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Declared before the build manager, so it is constructed first and destroyed last.
    Runtime runtime;
    BuildManager build;
};

// Always the same two minutes of the game: left for longer, the crew would run out of work.
void stationTick(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    double slowest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = scene.tick();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}
// The count is fixed at 120 * 60 = 7200 ticks, and manual time makes the library use what
// SetIterationTime was given.
BENCHMARK(stationTick)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(120 * TICKS_PER_SECOND)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void placementPreview(benchmark::State& state) {
    Scene scene;
    StationBuilder(scene.build, StationBuilder::Finish::byCrew).aim(CellType::weapon);
    for ([[maybe_unused]] auto iteration : state) {
        scene.build.preview();
        // The result is otherwise unused, so this keeps the compiler from dropping the call.
        benchmark::DoNotOptimize(scene.build.canBuild());
    }
}
BENCHMARK(placementPreview)->Unit(benchmark::kMicrosecond);

void stationToJson(benchmark::State& state) {
    const Scene scene;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(saveStation(scene.build.station()));
}
BENCHMARK(stationToJson)->Unit(benchmark::kMillisecond);

void stationFromJson(benchmark::State& state) {
    const Scene scene;
    // Made once outside the loop, so that only loading is timed.
    const std::string json = saveStation(scene.build.station());
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(loadStation(json));
}
BENCHMARK(stationFromJson)->Unit(benchmark::kMillisecond);

} // namespace
