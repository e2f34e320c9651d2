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

/// Matrices, turns and scales are kept between reads, each on its own: whatever was read or moved before, a read
/// sees the placement of now.
TEST_F(TransformTest, APlacementReadAfterAnyMixOfMovesAndReadsIsCurrent) {
    SceneObject& unit = NewObject();
    SceneObject& visual = unit.AddChild("Visual");
    SceneObject& figure = visual.AddChild("Figure");
    SceneObject& hand = figure.AddChild("Hand", {1.f, 0.f, 0.f});
    SceneObject& aim = unit.AddChild("Aim", {0.f, 1.f, 0.f});
    SceneObject& spare = NewObject("Spare");
    const std::vector<SceneObject*> parts{&unit, &visual, &figure, &hand, &aim};
    const auto positionByWalk = [](const SceneObject& object) {
        Vec3 point(0.f);
        for (const SceneObject* at = &object; at; at = at->Parent())
            point = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * point);
        return point;
    };
    const auto turnByWalk = [](const SceneObject& object) {
        Quat turn = NoRotation;
        for (const SceneObject* at = &object; at; at = at->Parent())
            turn = at->LocalRotation() * turn;
        return turn;
    };
    const auto scaleByWalk = [](const SceneObject& object) {
        Vec3 scale(1.f);
        for (const SceneObject* at = &object; at; at = at->Parent())
            scale *= at->LocalScale();
        return scale;
    };
    RandomGenerator random(3);
    for (int i = 0; i < 600; ++i) {
        SceneObject& part = *parts[std::size_t(random.Range(0, int(parts.size())))];
        switch (random.Range(0, 5)) {
        case 0: part.SetLocalPosition({random.Range(-3.f, 3.f), random.Range(-3.f, 3.f), 0.f}); break;
        case 1: part.SetLocalRotation(RotationZ(random.Range(0.f, 360.f))); break;
        case 2: part.SetLocalScale(random.Range(0.5f, 2.f)); break;
        case 3: hand.SetParent(&part == &hand ? Ref<Transform>(spare) : Ref<Transform>(part), false); break;
        default: break;
        }
        for (SceneObject* read : parts) {
            const float pick = random.Value();
            if (pick < 0.2f) {
                ASSERT_TRUE(IsNear(read->Position(), positionByWalk(*read))) << read->Name() << " at step " << i;
            } else if (pick < 0.4f) {
                ASSERT_GT(std::abs(glm::dot(read->Rotation(), turnByWalk(*read))), 0.9999f)
                    << read->Name() << " at step " << i;
            } else if (pick < 0.6f) {
                ASSERT_TRUE(IsNear(read->WorldScale(), scaleByWalk(*read))) << read->Name() << " at step " << i;
            }
        }
    }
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
