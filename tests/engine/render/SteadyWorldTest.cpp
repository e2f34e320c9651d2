/*
 * Sets up one scene with two cameras, a light, boxes with colliders, a trail, a rope, particles
 * and a label in the world, then runs frames and counts those in which the allocation counter
 * rose. The fixture's constructor builds the scene; AllocatingFrames moves the boxes, runs a
 * frame, builds the draw list and hands it to the batcher. A first run lets the buffers grow, and
 * the second, measured run has to report zero.
 */
#include "benchmarks/Allocations.h"
#include "benchmarks/NoDevice.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/render/Batcher.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineStrip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// Counts what comes and goes, as a tower's range does.
struct Range : Component, TriggerHandler {
    void OnTriggerEnter(ColliderBase&) override { ++Entered; }
    void OnTriggerExit(ColliderBase&) override { ++Left; }

    int Entered = 0, Left = 0;
};

/// Everything that a world with depth draws, in two views, moving in and out of a trigger; the frames after the first
/// few allocate nothing.
class SteadyWorldTest : public EngineTest {
protected:
    SteadyWorldTest() {
        Camera& board = NewObject("Board").Add<Camera>();
        board.IsOrthographic = false;
        board.Object().SetPosition({0.f, 10.f, -3.f});
        board.Object().SetRotation(Quat(glm::radians(Vec3(70.f, 0.f, 0.f))));
        Camera& inset = NewObject("Inset").Add<Camera>();
        inset.Viewport = {Vec2(0.f), {1.f, 0.3f}};
        inset.Depth = 1;
        NewObject("Sun").Add<DirectionalLight>();

        auto box = std::make_shared<Mesh>();
        Shapes::RoundedBox(*box, {}, Vec3(1.f), 0.1f, 2);
        box->Finish();
        for (int i = 0; i < 20; ++i) {
            SceneObject& item = NewObject("Item");
            item.SetPosition({float(i % 5) - 2.f, 0.5f, float(i / 5)});
            // Every fourth item is half transparent, 5 of the 20, so the list holds both opaque
            // and see-through boxes.
            item.Add<MeshRenderer>(box, i % 4 ? Colors::White : Colors::White.WithAlpha(0.5f));
            item.Add<BlobShadow>();
            item.Add<SphereCollider>(0.3f);
            _movers.push_back(&item);
        }
        _movers.front()->Add<TrailRenderer>();
        // The items' edges cross its rim as they sway.
        SceneObject& tower = NewObject("Tower");
        // The two radii add up to 1.8. The item that starts at x = -2 in the tower's row is 2.02
        // away and sways to 1.42, so it enters and leaves once a cycle.
        tower.SetPosition({0.02f, 0.5f, 1.f});
        tower.Add<SphereCollider>(1.5f).IsTrigger = true;
        _range = &tower.Add<Range>();
        LineStrip& rope = NewObject("Rope").Add<LineStrip>();
        for (int i = 0; i < 50; ++i)
            rope.Points.push_back({float(i) * 0.1f, 1.f, 2.f});
        rope.Colors = {{0.f, Colors::Red}, {1.f, Colors::Blue}};
        NewObject("Sparks").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::SoftDot(),
                                                                 .rate = 30.f,
                                                                 .loop = true,
                                                                 .lifetime = 0.5f,
                                                                 .speed = 1.f,
                                                                 .billboard = true});
        SceneObject& number = Scenes::Root().AddChild("Number", {0.f, 2.f, 1.f});
        Canvas::AddWorld(number, "Canvas", {100.f, 40.f}).Object().AddRect("Text").Stretch().Add<Label>("-25");
    }

    int AllocatingFrames(int count) {
        int allocating = 0;
        for (int frame = 0; frame < count; ++frame) {
            const std::size_t before = AllocationCount();
            // Thirty frames right and thirty left make a sway of 0.6 units. The calls run 120 and
            // 180 frames, whole cycles of 60, so the items end where they began, up to rounding.
            const float x = 0.02f * float(frame % 60 < 30 ? 1 : -1);
            for (SceneObject* mover : _movers)
                mover->SetPosition(mover->Position() + Vec3(x, 0.f, 0.f));
            RunFrames();
            _list.Build();
            _batcher.Draw(_list);
            // Adds one for a frame, however many allocations it made.
            allocating += AllocationCount() > before;
        }
        return allocating;
    }

    std::vector<SceneObject*> _movers;
    Range* _range = nullptr;
    DrawList _list;
    NoDevice _device;
    // Declared after the device because members are built in order and the batcher takes the
    // device.
    Batcher _batcher{_device};
};

TEST_F(SteadyWorldTest, MovingMeshesStripsParticlesAndContactsAllocateNothing) {
    // The fixture has already allocated by now, so a count of zero means that nothing is counting.
    if (AllocationCount() == 0)
        GTEST_SKIP() << "Allocations are not counted under the sanitizers.";
    AllocatingFrames(120);
    // Taken after the warm-up, so the later check needs fresh entries within the measured frames.
    const int entered = _range->Entered;
    EXPECT_EQ(AllocatingFrames(180), 0);
    EXPECT_GT(_range->Entered, entered) << "items came and went";
    EXPECT_GT(_range->Left, 0);
    EXPECT_EQ(_list.Views.size(), 2u);
    EXPECT_GE(_list.Meshes.size(), 20u);
}

} // namespace
} // namespace Engine
