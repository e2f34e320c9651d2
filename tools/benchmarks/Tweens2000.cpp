/*
 * Measures a frame with 2,000 endless tweens and sums the allocations of all timed frames, after
 * one uncounted frame to settle.
 */
#include "benchmarks/Allocations.h"
#include "engine/host/HeadlessGame.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

/// One whole frame in which 2,000 objects move through the world.
void Tweens2000(benchmark::State& state) {
    HeadlessGame game;
    // The last argument of MoveTo cycles from 1 to 7, which spreads the movers over seven
    // different paces.
    for (int i = 0; i < 2000; ++i)
        MoveTo(Scenes::Root().AddChild("Mover"), {float(i), 10.f, 0.f}, 1.f + float(i % 7)).Forever(Loop::BackAndForth);
    game.Step();

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        game.Step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(Tweens2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
