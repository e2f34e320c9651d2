/*
 * Checks world placement against values worked out by hand or afresh: turns under a mirror,
 * reparenting, rectangles inside rectangles, and kept results after long random mixes of moves and
 * reads. In the random test a chain of spare objects works out each placement again from the local
 * ones, and the two must agree bit for bit. Short walks up the parents confirm positions and
 * scales a second time, within a tolerance.
 */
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
    // The mirrored scale acts on Right first and gives (-2, 0, 0), which a turn of -90 degrees
    // takes to (0, 2, 0). The turn itself reads as 270, the same angle.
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
    // The point lies one unit from the child, so the child kept its world scale under a parent
    // scaled by 2.
    EXPECT_TRUE(IsNear(child.TransformPoint(Right), {2.f, 2.f, 3.f}));
    EXPECT_TRUE(IsNear(EulerAngles(parent.Rotation()), {10.f, 20.f, 30.f}));
    parent.Translate(Up);
    EXPECT_TRUE(IsNear(child.Position(), {1.f, 3.f, 3.f}));
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
    parent.SetLocalScale(0.f);
    child.SetPosition(Up);
    // Under a scale of zero no local position can reach the target, so zero is stored instead of
    // the result of a division by zero.
    EXPECT_EQ(child.LocalPosition(), Vec3(0.f));
}

template <class T>
bool SameBits(const T& left, const T& right) {
    // Stricter than comparing numbers, as it also tells 0 from -0.
    return std::memcmp(&left, &right, sizeof(T)) == 0;
}

/// A chain under the top of the scene that takes on another object's local placements from its top down, each link
/// moved anew, so that the link at the other object's depth works out every part of its placement from nothing.
class FreshCopy {
public:
    // The depth must be no less than the longest path handed to Of, which indexes the links
    // without a check.
    explicit FreshCopy(int depth) {
        for (SceneObject* link = &Scenes::Root(); int(_links.size()) < depth;)
            _links.push_back(link = &link->AddChild("Copy"));
    }

    std::size_t Depth() const { return _links.size(); }

    SceneObject& Of(const SceneObject& object) {
        std::vector<const SceneObject*> path;
        for (const SceneObject* at = &object; at; at = at->Parent())
            path.insert(path.begin(), at);
        for (std::size_t i = 0; i < path.size(); ++i) {
            _links[i]->SetLocalPosition(path[i]->LocalPosition());
            _links[i]->SetLocalRotation(path[i]->LocalRotation());
            _links[i]->SetLocalScale(path[i]->LocalScale());
        }
        return *_links[path.size() - 1];
    }

private:
    std::vector<SceneObject*> _links;
};

/// Matrices, turns and scales are kept between reads, each on its own: whatever was read, moved, reordered, reparented
/// or destroyed before, a read gives the very bits that working the placement out from nothing gives.
TEST_F(TransformTest, APlacementReadAfterAnyMixOfMovesAndReadsIsCurrent) {
    SceneObject& unit = NewObject();
    SceneObject& visual = unit.AddChild("Visual");
    SceneObject& figure = visual.AddChild("Figure");
    figure.AddChild("Hand", {1.f, 0.f, 0.f});
    unit.AddChild("Aim", {0.f, 1.f, 0.f});
    std::vector<Ref<SceneObject>> parts{unit, visual, figure, figure.Child(0), unit.Child(1), NewObject("Spare")};
    // Six parts can at most hang in one chain, and the refill below stops at six, so the paths
    // fit.
    FreshCopy fresh(int(parts.size()));
    // Works outwards: each ancestor scales the point, then turns it, then moves it.
    const auto positionByWalk = [](const SceneObject& object) {
        Vec3 point(0.f);
        for (const SceneObject* at = &object; at; at = at->Parent())
            point = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * point);
        return point;
    };
    const auto scaleByWalk = [](const SceneObject& object) {
        Vec3 scale(1.f);
        for (const SceneObject* at = &object; at; at = at->Parent())
            scale *= at->LocalScale();
        return scale;
    };
    RandomGenerator random(3);
    const auto anyPart = [&] { return parts[std::size_t(random.Range(0, int(parts.size())))]; };
    for (int i = 0; i < 1500; ++i) {
        SceneObject& part = *anyPart();
        SceneObject& other = *anyPart();
        // 6 and 7 change nothing, so about a quarter of the steps read again without a move.
        switch (random.Range(0, 8)) {
        case 0: part.SetLocalPosition({random.Range(-3.f, 3.f), random.Range(-3.f, 3.f), 0.f}); break;
        case 1: part.SetLocalRotation(RotationZ(random.Range(0.f, 360.f))); break;
        case 2: part.SetLocalScale({random.Range(-2.f, 2.f), random.Range(0.5f, 2.f), 1.f}); break;
        case 3:
            // A part can't go under itself or its own descendant, which SetParent refuses with an
            // exception. The empty reference, about one time in five, stands for no parent.
            if (&other != &part && !other.IsDescendantOf(part))
                part.SetParent(random.Value() < 0.2f ? Ref<Transform>() : Ref<Transform>(other), random.Value() < 0.5f);
            break;
        case 4: part.SetSiblingIndex(random.Range(0, 3)); break;
        case 5:
            Destroy(part);
            // The frame has to end before the references turn empty; part and other may be gone
            // after it, so nothing below uses them.
            RunFrames();
            std::erase_if(parts, [](const Ref<SceneObject>& gone) { return !gone; });
            while (parts.size() < fresh.Depth())
                parts.push_back(parts.empty() ? NewObject("Part") : anyPart()->AddChild("Part"));
            break;
        default: break;
        }
        for (const Ref<SceneObject>& read : parts) {
            // One kind of value is read for a part, or none in about two of five cases, so the
            // other kinds can stay unread through several moves.
            const float pick = random.Value();
            const SceneObject& copy = fresh.Of(*read);
            if (pick < 0.2f) {
                ASSERT_TRUE(SameBits(read->WorldMatrix(), copy.WorldMatrix())) << read->Name() << " at step " << i;
                ASSERT_TRUE(IsNear(read->Position(), positionByWalk(*read))) << read->Name() << " at step " << i;
            } else if (pick < 0.4f) {
                ASSERT_TRUE(SameBits(read->Rotation(), copy.Rotation())) << read->Name() << " at step " << i;
            } else if (pick < 0.6f) {
                ASSERT_TRUE(SameBits(read->WorldScale(), copy.WorldScale())) << read->Name() << " at step " << i;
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
    // The panel spans -200 to 200 and -100 to 100; the margins taken off are left 10, top 20,
    // right 30 and bottom 40.
    EXPECT_EQ(inset.WorldRect(), (Rect{{-190.f, -60.f}, {170.f, 80.f}}));
    EXPECT_EQ(corner.WorldRect().Max, inset.WorldRect().Max);
    corner.SetParent(panel);
    // The corner's centre stays at (165, 75) in the world, which is (-35, -25) from the panel's
    // top right at (200, 100).
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-35.f, -25.f));
}

} // namespace
} // namespace Engine
