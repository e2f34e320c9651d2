/*
 * Exercises the helpers for scene objects: walking and clearing children, measuring, copying
 * components, setting triggers and loading assets by key. Most tests share one small tree, whose
 * names and positions make the results readable. Destruction takes effect at the end of a frame,
 * so tests that check it run frames first.
 */
#include "framework/utils/AnimatorExtensions.h"
#include "framework/utils/AssetKeyHelper.h"
#include "framework/utils/ComponentExtensions.h"
#include "framework/utils/ComponentReference.h"
#include "framework/utils/LayerSetExtensions.h"
#include "framework/utils/NavMeshExtensions.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "framework/utils/TransformExtensions.h"
#include "framework/utils/VectorExtensions.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

using namespace SceneObjectExtensions;
using namespace TransformExtensions;

// CopyFieldsFrom spells out which fields a copy takes over, so a new field has to be added there
// too.
struct Tag : Component {
    void CopyFieldsFrom(const Tag& other) { Value = other.Value; }
    int Value = 0;
};
struct SpecialTag : Tag {};
struct Fence : Component {};

// Joins the objects' names in the order of the list, so one string checks both membership and
// order.
template <class T>
std::string Names(const std::vector<T*>& items) {
    std::string names;
    for (T* item : items)
        names += item->Object().Name();
    return names;
}

/// R holds A (with 1 and 2) and B (with 3).
class ObjectExtensionsTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, so a parent must stay above its
    // children. A and B lie one unit to either side of R, which the distance checks rely on.
    SceneObject& _root = NewObject("R");
    SceneObject& _a = _root.AddChild("A", Right);
    SceneObject& _b = _root.AddChild("B", -Right);
    SceneObject& _one = _a.AddChild("1");
    SceneObject& _two = _a.AddChild("2");
    SceneObject& _three = _b.AddChild("3");
};

TEST_F(ObjectExtensionsTest, WalksDepthFirstAndStopsBelowAFence) {
    // Depth 0 stops at the direct children.
    EXPECT_EQ(Names(GetChildrenRecursively(_root, 0)), "AB");
    EXPECT_EQ(Names(GetChildrenRecursively(_root)), "A12B3");
    for (SceneObject* object : {&_two, &_b, &_three})
        GetComponentOrAdd<Tag>(*object);
    _root.Add<Fence>();
    _b.Add<Fence>();
    // The fence on the starting object does not stop the walk. B's own tag still counts although B
    // has a fence, but 3 below it is cut off.
    EXPECT_EQ(Names(GetComponentsInChildrenUntilNextComponent<Tag, Fence>(_root)), "2B");
    // Tag already exists on 2, so GetComponentOrAdd returns that one and the addresses can be
    // compared.
    EXPECT_EQ((GetComponentInChildrenUntilNextComponent<Tag, Fence>(_root)), &GetComponentOrAdd<Tag>(_two));
}

TEST_F(ObjectExtensionsTest, AWalkSkipsMisfitsAndMeetsChildrenAddedOnTheWay) {
    _b.Add<Tag>();
    std::vector<Tag*> met;
    for (Tag& tag : Children<Tag>(_root)) {
        // The guard adds C just once; adding one at each step would keep the walk going for ever.
        // A has no Tag and is skipped.
        if (met.empty())
            _root.AddChild("C").Add<Tag>();
        met.push_back(&tag);
    }
    EXPECT_EQ(Names(met), "BC");
}

TEST_F(ObjectExtensionsTest, DestroyedChildrenLeaveAtOnceAndGoWithTheFrame) {
    const Ref child = _b;
    DestroyAllChildren(_root);
    EXPECT_EQ(_root.ChildCount(), 0);
    // The object has left its parent but stays valid until the frame ends.
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_FALSE(child);
}

TEST_F(ObjectExtensionsTest, Measures) {
    _root.SetPosition(Up * 50.f);
    _one.Add<MeshBounds>();
    const Bounds bounds = GetLocalBoundsForObject(_root);
    // The cube around 1 spans x from 0.5 to 1.5. The minimum is 0 because the root's own origin is
    // included, and the root's height of 50 drops out because the bounds are local.
    EXPECT_EQ(std::pair(bounds.Min, bounds.Max), std::pair(Vec3(0.f, -0.5f, -0.5f), Vec3(1.5f, 0.5f, 0.5f)));
    // A and B are equally far from this point; the first one wins a tie.
    EXPECT_EQ(GetClosestObject(_root.Children(), Vec3(0.f)), &_a);
    EXPECT_EQ(GetClosestObject(_root.Children(), -Right), &_b);
    EXPECT_EQ(GetClosestObject(_one.Children(), Up), nullptr);
    EXPECT_EQ(VectorExtensions::DistanceXZ({0.f, 5.f, 0.f}, {3.f, -2.f, 4.f}), 5.f);

    NavMeshAgent& agent = _root.Add<NavMeshAgent>();
    agent.Path = {PathStatus::Partial, {{0.f, 0.f, 0.f}, {3.f, 0.f, 4.f}, {3.f, 0.f, 10.f}}};
    // The corners are 5 and then 6 apart. A partial path is measured like any other.
    EXPECT_EQ(NavMeshExtensions::GetPathRemainingDistance(agent), 11.f);
    agent.IsPathPending = true;
    // A path still being computed counts as farther than any real one.
    EXPECT_EQ(NavMeshExtensions::GetPathRemainingDistance(agent), std::numeric_limits<float>::max());
}

TEST_F(ObjectExtensionsTest, CopiesOnlyBetweenComponentsOfOneClass) {
    Tag& original = _a.Add<Tag>();
    original.Value = 7;
    EXPECT_EQ(ComponentExtensions::AddComponent(_b, original)->Value, 7);
    SpecialTag& special = _one.Add<SpecialTag>();
    // SpecialTag derives from Tag, yet the copy is refused and the target stays untouched: the
    // classes must match exactly.
    EXPECT_EQ(ComponentExtensions::GetCopyOf(special, original), nullptr);
    EXPECT_EQ(special.Value, 0);
}

TEST_F(ObjectExtensionsTest, ATriggerCanReplaceThoseSetBefore) {
    Animator& animator = _root.Add<Animator>().AddState(AnimationClip("Idle")).AddState(AnimationClip("Run"));
    animator.AddTrigger("Stop", "Idle").AddTrigger("Go", "Run").SetTrigger("Stop");
    // The final true drops the pending Stop, which would otherwise compete with Go in the same
    // frame.
    AnimatorExtensions::SetTrigger(animator, "Go", true);
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Run");
}

TEST_F(ObjectExtensionsTest, AReferenceRemembersItsLoadButNotAnUnknownKey) {
    const AssetReference first("Answer"), second("Answer");
    EXPECT_EQ(AssetKeyHelper::GetAsset<int>({}), nullptr);
    EXPECT_EQ(AssetKeyHelper::GetAsset<int>(first), nullptr);
    Assets::Register<int>("Answer", [] { return 42; });
    // The earlier miss on this same reference was not remembered, so it loads once the key is
    // registered.
    EXPECT_EQ(*AssetKeyHelper::GetAsset<int>(first), 42);
    EXPECT_EQ(AssetKeyHelper::GetAsset<float>(first), nullptr);
    EXPECT_EQ(AssetKeyHelper::GetAsset<float>(second), nullptr);
    // The key was known when second asked for a float, so that failed load is remembered and even
    // the right type now gets null.
    EXPECT_EQ(AssetKeyHelper::GetAsset<int>(second), nullptr);
}

TEST_F(ObjectExtensionsTest, AComponentReferenceMakesAndReleasesInstances) {
    const auto build = [](SceneObject& parent) -> Tag& { return parent.AddChild("Tagged", Up).Add<Tag>(); };
    Assets::Register<Template<>>("Tagged", [build] { return Template<>(build); });
    const ComponentReference<Tag> reference("Tagged");
    const Ref<Tag> instance = reference.InstantiateAsync(_a);
    // The template's offset is taken relative to A by default; with true, below, the instance
    // keeps it as its world position.
    EXPECT_EQ(instance->Object().Position(), Right + Up);
    EXPECT_EQ(reference.InstantiateAsync(_a, true)->Object().Position(), Up);
    EXPECT_TRUE(reference.ValidateAsset(reference.LoadAssetAsync()->Object()));
    EXPECT_FALSE(reference.ValidateAsset(_a));
    reference.ReleaseInstance(instance);
    RunFrames();
    EXPECT_FALSE(instance);
}

} // namespace
} // namespace Drune
