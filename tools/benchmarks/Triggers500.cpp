#include "benchmarks/Allocations.h"
#include "engine/core/Random.h"
#include "engine/host/HeadlessGame.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

/// Counts what enters, as a tower's range does.
struct Counter : Component, TriggerHandler {
    void OnTriggerEnter(ColliderBase&) override { ++Entered; }
    void OnTriggerStay(ColliderBase&) override { ++Stays; }

    int Entered = 0, Stays = 0;
};

Collider& AddForm(SceneObject& object, int form) {
    if (form == 0)
        return object.Add<SphereCollider>(0.5f);
    if (form == 1)
        return object.Add<CapsuleCollider>(0.3f, 1.5f, 0);
    return object.Add<BoxCollider>(Vec3(0.6f));
}

/// One physics step's contacts, as a board of towers and hopping items has them: 500 triggers of every form that move
/// a little each step, among 200 items that stand on a 20 by 10 grid, and among each other.
void Triggers500(benchmark::State& state) {
    HeadlessGame game;
    for (int i = 0; i < 200; ++i)
        Scenes::Root().AddChild("Item", {float(i % 20) * 2.f, 0.f, float(i / 20) * 2.f}).Add<SphereCollider>(0.4f);
    std::vector<Ref<SceneObject>> movers;
    for (int i = 0; i < 500; ++i) {
        SceneObject& mover =
            Scenes::Root().AddChild("Trigger", {Random::Range(0.f, 40.f), 0.f, Random::Range(0.f, 20.f)});
        Collider& trigger = AddForm(mover, i % 3);
        trigger.IsTrigger = true;
        mover.Add<Counter>();
        movers.emplace_back(mover);
    }
    game.Step();
    Contacts::Step();

    std::size_t allocations = 0;
    float angle = 0.f;
    for (auto _ : state) {
        angle += 0.05f;
        const Vec3 step(std::cos(angle) * 0.1f, 0.f, std::sin(angle) * 0.1f);
        for (const Ref<SceneObject>& mover : movers)
            mover->Translate(step);
        const std::size_t before = AllocationCount();
        Contacts::Step();
        allocations += AllocationCount() - before;
    }
    state.counters["pairs"] = double(Contacts::PairCount());
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(Triggers500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
