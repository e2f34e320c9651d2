/*
 * Checks rays, overlaps and downward probes against 3D colliders, 2D colliders and a plane. Most
 * tests place shapes with AddBox or by hand, then ask HitAt for the name of the first thing met by
 * a ray that starts at z -10 and runs along Forward. Positions and reaches sit just inside or just
 * outside a shape's surface, so a small error in its geometry changes the answer.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Plane.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class RaycastTest : public EngineTest {
protected:
    static Collider& AddBox(std::string name, Vec3 position, int layer = 0) {
        SceneObject& object = Scenes::Root().AddChild(std::move(name), position);
        object.SetLayer(layer);
        return object.Add<BoxCollider>(Vec3(2.f));
    }

    static std::string HitAt(Vec2 point, LayerSet layers = LayerSet::All(), float reach = 100.f) {
        const auto hit = Physics::Raycast({Vec3(point, -10.f), Forward}, reach, layers);
        return hit ? hit->Object().Name() : "";
    }
};

TEST_F(RaycastTest, FindsTheNearestRunningColliderOnTheLayersWithinReach) {
    // The far box's front face is at z 4, which is 14 from the ray's start, so a reach of 13.9
    // falls just short.
    Collider& far = AddBox("Far", Forward * 5.f, 7);
    Collider& near = AddBox("Near", Vec3(0.f));
    AddBox("Behind", Forward * -20.f);
    // The direction is three units long on purpose: the hit point must not depend on its length.
    EXPECT_EQ(Physics::Raycast({Forward * -10.f, Forward * 3.f}, 100.f)->Point, -Forward);
    EXPECT_EQ(HitAt({}, {7}), "Far");
    EXPECT_EQ(HitAt({}, {7}, 13.9f), "");
    EXPECT_EQ(HitAt({1.1f, 0.f}), "");
    near.SetEnabled(false);
    EXPECT_EQ(HitAt({}), "Far");
    far.Object().SetActive(false);
    EXPECT_EQ(HitAt({}), "");
}

TEST_F(RaycastTest, SeesAParentMovedTurnedAndMirroredEarlierInTheFrame) {
    SceneObject& parent = NewObject();
    Collider& box = AddBox("Box", Vec3(0.f));
    box.Center = Right * 3.f;
    box.Object().SetParent(parent);
    EXPECT_EQ(HitAt({3.f, 0.f}), "Box");

    // No frame runs between these changes and the rays, so the queries must use the current
    // transforms. The centre (3, 0) is scaled to (-6, 0), turned to (0, -6) and moved to (20, -6).
    // The doubled side now stands upright, so the box covers x 19 to 21 and y -8 to -4.
    parent.SetPosition(Right * 20.f);
    parent.SetLocalScale({-2.f, 1.f, 1.f});
    parent.SetLocalRotation(RotationZ(90.f));
    EXPECT_EQ(HitAt({3.f, 0.f}), "");
    EXPECT_EQ(HitAt({20.9f, -7.9f}), "Box");
    EXPECT_EQ(HitAt({21.1f, -6.f}), "");
}

TEST_F(RaycastTest, TurnedBoxesAndSpheresAreNotMetAtTheCornersOfTheirBounds) {
    AddBox("Diamond", Vec3(0.f)).Object().SetRotation(RotationZ(45.f));
    Scenes::Root().AddChild("Ball", Right * 10.f).Add<SphereCollider>(1.f);
    const auto overlaps = [](Vec3 center) { return Physics::OverlapBox({center, Vec3(0.2f)}).size(); };
    EXPECT_EQ(overlaps({1.5f, 0.f, 0.f}), 1u);
    // This point is inside the diamond's bounds, which reach about 1.41 each way, but outside its
    // slanted edge, where x and y add up to about 1.41.
    EXPECT_EQ(overlaps({1.1f, 1.1f, 0.f}), 0u);
    EXPECT_EQ(overlaps({11.1f, 0.f, 0.f}), 1u);
    EXPECT_EQ(overlaps({11.f, 1.f, 0.f}), 0u);
    // The offsets (0.6, 0.6) and (0.8, 0.8) are about 0.85 and 1.13 from the centre of a ball of
    // radius 1.
    EXPECT_EQ(HitAt({10.6f, 0.6f}), "Ball");
    EXPECT_EQ(HitAt({10.8f, 0.8f}), "");
}

TEST_F(RaycastTest, MeetsCapsulesAndTriggersOnTheLayersAndProbesGoStraightDown) {
    CapsuleCollider& pole = Scenes::Root().AddChild("Pole", Vec3(0.f)).Add<CapsuleCollider>(0.5f, 4.f, 1);
    pole.IsTrigger = true;
    pole.Object().SetLayer(3);
    // The straight part ends at y 1.5. At y 1.8 the round end is only 0.4 wide to each side, less
    // than 0.45.
    EXPECT_EQ(HitAt({0.45f, 1.4f}), "Pole");
    EXPECT_EQ(HitAt({0.45f, 1.8f}), "") << "the round end is narrower";
    EXPECT_NEAR(Physics::Raycast({{0.f, 1.4f, -10.f}, Forward}, 100.f)->Distance, 9.5f, 1e-4f);
    EXPECT_NEAR(Physics::Raycast({{0.f, 10.f, 0.f}, -Up}, 100.f)->Distance, 8.f, 1e-4f);
    EXPECT_EQ(HitAt({}, {2}), "");

    AddBox("Cell", {5.f, -1.f, 0.f}, 2);
    // The cell's top is at y 0, so the probe needs a reach of 3. From y -3 the cell is overhead
    // and a downward probe misses it.
    EXPECT_NEAR(Physics::Probe({5.f, 3.f, 0.f}, 10.f, {2})->Point.y, 0.f, 1e-5f);
    EXPECT_FALSE(Physics::Probe({5.f, 3.f, 0.f}, 2.9f, {2}));
    EXPECT_FALSE(Physics::Probe({5.f, -3.f, 0.f}, 10.f, {2}));
}

TEST_F(RaycastTest, APressingRayMeets2DCollidersAtTheirDepthAndAPlaneOnlyAhead) {
    Scenes::Root().AddChild("Flat", {0.f, 0.f, 30.f}).Add<CircleCollider2D>(1.f);
    AddBox("Box", {0.5f, 0.f, 40.f});
    EXPECT_EQ(HitAt({}), "Box") << "an ordinary ray leaves 2D colliders out";
    const auto along = [](Vec2 point) {
        const auto hit = Physics::RaycastAny({Vec3(point, -10.f), Forward}, 100.f);
        return hit ? fmt::format("{} {}", hit->Object().Name(), hit->Distance) : "";
    };
    EXPECT_EQ(along({}), "Flat 40");
    // At x 1.2 the ray passes the circle of radius 1 but still meets the box, whose front is at z
    // 39.
    EXPECT_EQ(along({1.2f, 0.f}), "Box 49");

    const Plane ground = Plane::Through({0.f, -2.f, 0.f}, Up * 3.f);
    // The result counts lengths of the ray's direction: 4 units down at 2 per step gives 2. The
    // plane's normal need not be of unit length either.
    EXPECT_EQ(ground.Intersect({{4.f, 2.f, 1.f}, {0.f, -2.f, 0.f}}), 2.f);
    EXPECT_FALSE(ground.Intersect({{4.f, 2.f, 1.f}, Up}));
    EXPECT_FALSE(ground.Intersect({{4.f, 2.f, 1.f}, Right}));
}

} // namespace
} // namespace Engine
