/*
 * Measures how long a draw list takes to build when all of its 2,000 meshes have just moved. Each
 * iteration shifts the crowd and rebuilds the list. Batching stays out of the timing: the last
 * list goes once through a Batcher on a NoDevice, which supplies the draw call count.
 */
#include "benchmarks/NoDevice.h"
#include "engine/host/HeadlessGame.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

std::vector<SceneObject*> AddMeshes(int count) {
    std::array<SharedMesh, 3> shapes;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        auto mesh = std::make_shared<Mesh>();
        if (i == 0)
            Shapes::RoundedBox(*mesh, {}, Vec3(0.5f), 0.08f, 2);
        else if (i == 1)
            Shapes::Cylinder(*mesh, {}, 0.3f, 0.6f, 10);
        else
            Shapes::Sphere(*mesh, {}, 0.3f, 10);
        mesh->Finish();
        shapes[i] = mesh;
    }
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < count; ++i) {
        crowd.push_back(&Scenes::Root().AddChild("Mesh", {Random::Range(-7.f, 7.f), 0.f, Random::Range(0.f, 16.f)}));
        // The objects share three meshes in turn, so 2,000 of them give 667 boxes, 667 cylinders
        // and 666 spheres, and equal shapes are never next to each other in creation order.
        crowd.back()->Add<MeshRenderer>(shapes[std::size_t(i) % shapes.size()]);
    }
    return crowd;
}

/// Two thousand items moving on a board seen from above at a slant, as the road duel shows them.
void Meshes2000(benchmark::State& state) {
    const HeadlessGame game;
    Camera& camera = Scenes::Root().AddChild("Camera", {0.f, 22.f, 0.f}).Add<Camera>();
    camera.Object().SetRotation(Quat(glm::radians(Vec3(70.f, 0.f, 0.f))));
    camera.IsOrthographic = false;
    const std::vector<SceneObject*> crowd = AddMeshes(2000);
    DrawList list;
    Vec3 step{0.1f, 0.f, 0.05f};
    for (auto _ : state) {
        // Flipping the sign makes the crowd swing to and fro, so it does not drift away however
        // many iterations run.
        step = -step;
        for (SceneObject* item : crowd)
            item->SetLocalPosition(item->LocalPosition() + step);
        list.Build();
    }
    NoDevice device;
    Batcher batcher(device);
    batcher.Draw(list);
    state.counters["meshes"] = double(list.Meshes.size());
    state.counters["draw calls"] = batcher.DrawCallCount();
}
BENCHMARK(Meshes2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
