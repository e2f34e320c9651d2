#include "support/EngineTest.h"

namespace Engine {
namespace {

using TransformTest = EngineTest;

bool IsNear(Vec3 left, Vec3 right) {
    return glm::distance(left, right) < 0.001f;
}

TEST_F(TransformTest, WorldRotationUnderAMirrorIsTheTurnThatIsSeen) {
    SceneObject& body = NewObject();
    body.SetLocalScale({-2.f, 2.f, 2.f});
    SceneObject& gun = body.AddChild("Gun");
    gun.SetRotation(RotationZ(-90.f));
    EXPECT_TRUE(IsNear(gun.TransformPoint(Right), {0.f, 2.f, 0.f}));
    EXPECT_TRUE(IsNear(EulerAngles(gun.Rotation()), {0.f, 0.f, 270.f}));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementAndRefusesCycles) {
    SceneObject& parent = NewObject();
    parent.SetLocalPosition({5.f, 1.f, 0.f});
    parent.SetLocalRotation(Euler({10.f, 20.f, 30.f}));
    parent.SetLocalScale(2.f);
    SceneObject& child = Scenes::Root().AddChild("Child", {1.f, 2.f, 3.f});
    child.SetParent(parent);
    EXPECT_TRUE(IsNear(child.TransformPoint(Right), {2.f, 2.f, 3.f}));
    EXPECT_TRUE(IsNear(EulerAngles(parent.Rotation()), {10.f, 20.f, 30.f}));
    parent.Translate(Up);
    EXPECT_TRUE(IsNear(child.Position(), {1.f, 3.f, 3.f}));
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
    parent.SetLocalScale(0.f);
    child.SetPosition(Up);
    EXPECT_EQ(child.LocalPosition(), Vec3(0.f));
}

TEST_F(TransformTest, RectanglesFollowTheirParentsSizeAtOnce) {
    RectTransform& panel = Scenes::Root().AddRect("Panel");
    RectTransform& inset = panel.AddRect("Inset").Stretch(10.f, 20.f, 30.f, 40.f);
    RectTransform& corner = inset.AddRect("Corner").Place(Anchor::TopRight, {-5.f, -5.f}, {10.f, 10.f});
    panel.SetSize({400.f, 200.f});
    EXPECT_EQ(inset.WorldRect(), (Rect{{-190.f, -60.f}, {170.f, 80.f}}));
    EXPECT_EQ(corner.WorldRect().Max, inset.WorldRect().Max);
    corner.SetParent(panel);
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-35.f, -25.f));
}

} // namespace
} // namespace Engine
