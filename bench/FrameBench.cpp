#include "effects/ParticleManager.h"
#include "progress/SaveManager.h"
#include "support/GameDriver.h"
#include "support/LateGame.h"
#include "util/SaveData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

namespace {
std::size_t allocations = 0;
}

// The whole program allocates through these, so that its allocations can be counted.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

// Always the same stretch of the game, with a few autosaves in it.
constexpr int FRAMES = 4000;

// The whole game, with the late game's battle in full swing.
struct Battle : GameDriver {
    explicit Battle(int scale = 1) {
        machine.setRecording(false);
        launchNewGame();
        LateGame::prolongBattle(LateGame::build(build(), scale));
        game().render->setZoom(1);
        runSeconds(5);
    }
};

// By the processor's time, so that a busy machine's other work is not taken for a slow frame.
template <class Player>
void measureFrames(benchmark::State& state, Battle& battle, Player playFrame) {
    std::vector<double> seconds;
    seconds.reserve(FRAMES);
    const std::size_t allocationsBefore = allocations;
    for ([[maybe_unused]] auto iteration : state) {
        const std::clock_t start = std::clock();
        playFrame();
        seconds.push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        state.SetIterationTime(seconds.back());
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations - allocationsBefore) / FRAMES;
    if (battle.game().gui->inMenu())
        state.SkipWithError("A menu has stopped the game");

    std::ranges::sort(seconds, std::greater());
    state.counters["worst_in_1000_ms"] = seconds[seconds.size() / 1000] * 1000;
    state.counters["slowest_ms"] = seconds.front() * 1000;
}

void atBothScales(benchmark::internal::Benchmark* frames) {
    frames->ArgName("scale")->Arg(1)->Arg(4);
    frames->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void frameAtNormalSpeed(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    measureFrames(state, battle, [&] { battle.runFrames(); });
}
BENCHMARK(frameAtNormalSpeed)->Apply(atBothScales);

void frameInFastForward(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    battle.machine.input().holdSpace(true);
    battle.runSeconds(1);
    measureFrames(state, battle, [&] { battle.runFrames(); });
}
BENCHMARK(frameInFastForward)->Apply(atBothScales);

// The finger circles so fast that the room is on a new cell in most frames.
void frameWhileDragging(benchmark::State& state) {
    constexpr Point ON_ROOM_BAR{1000, 50};
    constexpr Point MIDDLE{640, 370};
    constexpr double RADIUS = 250;
    constexpr double RADIANS_PER_FRAME = 0.1;

    Battle battle(static_cast<int>(state.range(0)));
    battle.press(ON_ROOM_BAR);
    double angle = 0;
    measureFrames(state, battle,
                  [&] { battle.moveTo(MIDDLE + Point::polar(RADIUS, angle += RADIANS_PER_FRAME)); });
    if (!battle.build().room())
        state.SkipWithError("No room was dragged");
}
BENCHMARK(frameWhileDragging)->Apply(atBothScales);

// The world's renderers and the walk of the scene, which should leave the heap alone.
void drawing(benchmark::State& state) {
    Battle battle;
    battle.runSeconds(30);

    std::size_t allocated = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        battle.station().update(Settings::DEFAULT_GAME_SPEED);
        ParticleManager::update(Settings::DEFAULT_GAME_SPEED);
        state.ResumeTiming();

        const std::size_t before = allocations;
        battle.game().render->renderStation();
        battle.game().render->render(Settings::DEFAULT_GAME_SPEED);
        battle.root().render();
        allocated += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(drawing)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

void autosave(benchmark::State& state) {
    Battle battle;
    const int writesBefore = battle.machine.files().completedWrites;
    for ([[maybe_unused]] auto iteration : state) {
        // A save that follows hard on the last one would be skipped.
        battle.machine.clock().advance(1000);
        SaveManager::save();
    }
    if (battle.machine.files().completedWrites - writesBefore != state.iterations())
        state.SkipWithError("Not every save was written");
    state.counters["bytes"] =
        static_cast<double>(battle.machine.files().contents.at(SaveData::Path()).size());
}
BENCHMARK(autosave)->Unit(benchmark::kMillisecond);

} // namespace
