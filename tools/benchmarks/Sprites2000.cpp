/*
 * Measures how long a draw list takes to build when all of its 2,000 sprites have just moved. The
 * camera and the crowd are set up once, and each iteration shifts the sprites and rebuilds the
 * list. The draw calls are counted from the last list, after the timing has ended.
 */
#include "benchmarks/NoDevice.h"
#include "engine/host/HeadlessGame.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

int DrawCallsFor(const DrawList& list) {
    NoDevice device;
    Batcher batcher(device);
    batcher.Draw(list);
    return batcher.DrawCallCount();
}

std::vector<SceneObject*> AddCrowd(int count) {
    const Sprite looks[] = {"kitbag/art/hand/Knife", "kitbag/art/hand/Pistol", Sprite::SoftDot()};
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < count; ++i) {
        const float y = Random::Range(-20.f, 20.f);
        // Depth follows height: y runs from -20 to 20, so z runs from -0.2 to 0.2 and the sprites
        // do not share one depth.
        crowd.push_back(&Scenes::Root().AddChild("Sprite", {Random::Range(-10.f, 10.f), y, y * 0.01f}));
        crowd.back()->Add<SpriteRenderer>(looks[i % 3]);
    }
    return crowd;
}

void Sprites2000(benchmark::State& state) {
    const HeadlessGame game;
    Scenes::Root().AddChild("Camera", {0.f, 0.f, -10.f}).Add<Camera>();
    const std::vector<SceneObject*> crowd = AddCrowd(2000);
    DrawList list;
    Vec3 step{0.1f, 0.f, 0.f};
    for (auto _ : state) {
        step = -step;
        for (SceneObject* sprite : crowd)
            sprite->SetLocalPosition(sprite->LocalPosition() + step);
        list.Build();
    }
    state.counters["quads"] = double(list.Quads.size());
    state.counters["draw calls"] = DrawCallsFor(list);
}
BENCHMARK(Sprites2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
