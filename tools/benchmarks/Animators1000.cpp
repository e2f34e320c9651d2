/*
 * Measures a frame in which 1,000 animated characters walk, without drawing. The characters share
 * one clip from Walk, and each has an Animator that turns its parts and sends step events to its
 * StepCounter. The timed loop also reads AllocationCount around each step, to report what the
 * frames allocate.
 */
#include "benchmarks/Allocations.h"
#include "engine/animation/Animator.h"
#include "engine/host/HeadlessGame.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

/// Counts the steps of a walk, as a hero's sound or dust would.
class StepCounter : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent& event) override { Steps += event.Argument; }
    int Steps = 0;
};

std::shared_ptr<const AnimationClip> Walk() {
    AnimationClip walk("Walk", 0.5f, Wrap::Loop);
    // The turns last 0.25 s and run back again under PingPong, which fills the clip's loop of 0.5
    // s. The two events half a loop apart match one step for each leg.
    walk.Turn("Legs", RotationCurve({{0.f, NoRotation}, {0.25f, Euler({30.f, 0.f, 0.f})}}, Wrap::PingPong))
        .Turn("Arms",
              RotationCurve({{0.f, Euler({-20.f, 0.f, 0.f})}, {0.25f, Euler({20.f, 0.f, 0.f})}}, Wrap::PingPong))
        .Track("Body", Animated::ScaleY, Curve({{0.f, 1.f}, {0.125f, 1.05f}, {0.25f, 1.f}}, Wrap::Loop))
        .EventAt(0.f, "Step", 1)
        .EventAt(0.25f, "Step", 1);
    return std::make_shared<const AnimationClip>(std::move(walk));
}

/// One whole frame in which 1,000 characters walk, each turning two parts and stepping twice a loop.
void Animators1000(benchmark::State& state) {
    HeadlessGame game;
    const auto walk = Walk();
    std::vector<StepCounter*> counters;
    for (int i = 0; i < 1000; ++i) {
        SceneObject& hero = Scenes::Root().AddChild("Hero", {float(i), 0.f, 0.f});
        SceneObject& body = hero.AddChild("Body");
        body.AddChild("Legs");
        body.AddChild("Arms");
        counters.push_back(&hero.Add<StepCounter>());
        // Five speeds, from 1.0 to 1.4, keep the crowd from walking in step, so the events spread
        // over the frames.
        hero.Add<Animator>().AddState(walk).Speed = 1.f + float(i % 5) * 0.1f;
    }
    // The first frame starts the components, so it is run before timing begins.
    game.Step();

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        game.Step();
        allocations += AllocationCount() - before;
    }
    // A total over all timed frames, whereas `steps` is divided by the number of iterations.
    state.counters["allocations"] = double(allocations);
    int steps = 0;
    for (const StepCounter* counter : counters)
        steps += counter->Steps;
    state.counters["steps"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Animators1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
