/*
 * Runs the fishing hook through whole casts in a small lake built from bare parts. A tap starts
 * the cast, the hook sinks until its depth or its capacity turns it, and it reels back to the
 * origin, where the reset event tells the test that the cast is over. Fish are pinned at chosen
 * depths, so the moment of each catch is known. The tests share the hook's public state, the
 * static food and ammo counts and the static input switch, which the fixture sets before each
 * test. The camera and the tilt of hooked fish are tested without a cast, by raising events or
 * setting the speed by hand.
 */
#include "games/fishing/hook/Hook.h"
#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/stats/EffectsSystem.h"
#include "games/fishing/hook/LakeCamera.h"
#include "games/fishing/hook/RopeJoint.h"
#include "games/fishing/hook/RopePoint.h"
#include "games/fishing/lake/Biome.h"
#include "games/fishing/lake/Fish.h"
#include "games/fishing/lake/FishSpawner.h"
#include "games/fishing/run/GameManager.h"
#include "games/fishing/viking/PlayerViking.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace _Fishing {
namespace {

// Worn by the fish's body and named in the hook's own fish mask. The two must agree, or the hook
// would pass through the fish without a catch.
constexpr int FishLayer = 8;

// Puts all the parts of a rope point on one object and links them by hand. The rod tip, the hook's
// eye and each link made by the template are built this way, so that both ends and the middle of
// the rope have the same parts.
RopePoint& RopeLink(SceneObject& object) {
    RopePoint& point = object.Add<RopePoint>();
    point.Body = object.Add<Body3D>();
    point.Joint = object.Add<RopeJoint>();
    point.Line = object.Add<LineRenderer>();
    return point;
}

/// A fish with the parts the lake's fish have: a turn pivot, a body animator with a collider, and a mouth.
Fish& BareFish(SceneObject& parent) {
    // The layer and the collider sit on the body, two levels below the Fish component, so a hit on
    // the collider has to be traced up to its fish.
    SceneObject& root = parent.AddChild("Fish");
    Fish& fish = root.Add<Fish>();
    fish.FoodCount = 2;
    fish.AmmoCount = 3;
    SceneObject& pivot = root.AddChild(Fish::TurnPivotName);
    fish._turnPivot = pivot.Add<Animator>();
    SceneObject& body = pivot.AddChild("Body");
    body.SetLayer(FishLayer);
    body.Add<Animator>();
    body.Add<BoxCollider>(Vec3(0.6f));
    fish._fishMouth = body.AddChild("Mouth", {0.f, 0.f, 0.3f});
    return fish;
}

/// A hook at the origin over a lake 10 deep, a viking to eat the catch, and fish spawners placed by each test.
class HookTest : public EngineTest {
protected:
    // The hook's references are filled inside BuildTree, before the first frame runs. The stats
    // are given plain values here, and tests that need another depth or capacity change the base
    // value afterwards.
    HookTest() {
        SceneObject& root = NewObject("Lake");
        BuildTree([&] {
            _viking = root.AddChild("Viking", {5.f, 0.f, 0.f}).Add<PlayerViking>();
            _viking->Head = _viking->Object().AddChild("Head", {0.f, 2.f, 0.f});
            SceneObject& object = root.AddChild("Hook");
            _hook = object.Add<Hook>();
            auto& trigger = object.Add<SphereCollider>(0.4f);
            trigger.IsTrigger = true;
            _hook->_collider = trigger;
            _hook->_fishLayer = {FishLayer};
            _hook->_playerViking = _viking;
            _hook->FishParent = object.AddChild("FishParent");
            _hook->_hookTarget = root.AddChild("Target");
            _hook->_collectedFishParent = root.AddChild("Collected");
            _hook->_fishingHole = root.AddChild("Hole", {0.f, 0.5f, 0.f});
            _hook->_fishTargetsOnGround = {Ref<Transform>(root.AddChild("Spot", {2.f, 0.f, 0.f}))};
            _hook->_ropeResolution = 6;
            _hook->_ropePointParent = root.AddChild("Rope");
            _hook->_ropePointTemplate = [](SceneObject& parent) -> RopePoint& {
                return RopeLink(parent.AddChild("Link"));
            };
            _hook->_baseRopePoint = RopeLink(root.AddChild("RodTip", {0.f, 2.f, 0.f}));
            _hook->_hookRopePoint = RopeLink(object.AddChild("Eye"));
            _hook->MaxDepth.emplace(10.0);
            _hook->SideSpeed.emplace(300.0);
            _hook->SideSpeedPerkBonus.emplace(1.0);
            _hook->UpSpeedPerkBonus.emplace(0.0);
            _hook->Capacity.emplace(3.0);
            _biome = root.AddChild("Biome").Add<Biome>();
            _biome->FishTemplates = {Template<Fish>(BareFish)};
        });
        // Input and the two counts are static and do not belong to this scene, so they are set
        // here instead of being taken over from whatever ran before.
        GameManager::InputEnabled = true;
        PlayerViking::SetFoodCount(0.f);
        PlayerViking::SetAmmoCount(0.f);
        // Counting resets, instead of keeping a flag, lets a test prove that a cast ended exactly
        // once.
        Hook::OnHookReset.Subscribe(nullptr, [this] { ++_resets; });
        RunFrames(1);
    }

    /// A fish that stays where it was spawned.
    Fish& PlaceFish(Vec3 at) {
        // The spawner is moved before it spawns, since the fish starts from the spawner's place.
        // Killing the move sequence then keeps the fish at that depth, so the hook meets it at a
        // known point.
        FishSpawner& spawner = NewObject("Spawner").Add<FishSpawner>();
        spawner.Object().SetPosition(at);
        spawner.Direction = FishDirection::Right;
        Fish& fish = *spawner.SpawnFish(_biome->FishTemplates[0], *_biome);
        fish.MoveSequence().Kill();
        return fish;
    }

    // The tap is both the press that starts the cast and its release, so no drag is left over to
    // steer the hook.
    void Cast() { Tap({100.f, 100.f}); }

    // Searches inactive objects too, so a leftover that was merely switched off is still counted.
    int CountObjectsNamed(std::string_view name) const {
        int count = 0;
        for (SceneObject* object : _hook->FishParent->Object().GetAllInChildren<SceneObject>(Search::IncludeInactive))
            count += object->Name() == name;
        return count;
    }

    Ref<Hook> _hook;
    Ref<PlayerViking> _viking;
    Ref<Biome> _biome;
    int _resets = 0;
};

TEST_F(HookTest, ACastWithoutFishSinksToTheMaximumDepthAndComesBack) {
    Cast();
    EXPECT_TRUE(_hook->IsMoving);
    float deepest = 0.f;
    // The predicate also samples the depth each time it is asked, because the hook is back at the
    // origin by the time the wait ends and its lowest point could no longer be read.
    ASSERT_TRUE(RunUntil(
        [&] {
            deepest = std::min(deepest, _hook->Object().Position().y);
            return _resets > 0;
        },
        30.f));
    EXPECT_LE(deepest, -10.f);
    EXPECT_FALSE(_hook->IsMoving);
    EXPECT_FALSE(_hook->IsAscending);
    EXPECT_EQ(_hook->Object().Position(), Vec3(0.f));
    EXPECT_EQ(_resets, 1);
}

// A fish swimming through the resting hook must not use up its capacity there: the next cast would count as reeling
// from the start, sink for ever and hold the wave's end back.
TEST_F(HookTest, TheRestingHookCatchesNothing) {
    // The fish lies right on the resting hook, so their colliders overlap during all ten frames.
    PlaceFish({0.f, 0.f, 0.f});
    RunFrames(10);
    EXPECT_EQ(_hook->FishCaught, 0);
    EXPECT_EQ(_hook->CurrentCapacity, 3);
    EXPECT_FALSE(_hook->IsAscending);
}

// With room for one fish, the catch at depth 3 turns the hook far above the maximum of 10. The
// fish placed at depth 1 afterwards is met on the way up and must still be caught, although no
// capacity is left, which makes two.
TEST_F(HookTest, TheCapacityLimitsOnlyTheWayDown) {
    // The stat and the capacity left for the current cast are separate values, so both have to be
    // set before casting.
    _hook->Capacity->UpdateBaseValue(1.0);
    _hook->CurrentCapacity = 1; // as the start of the scene or a reset takes it
    PlaceFish({0.f, -3.f, 0.f});
    Cast();
    ASSERT_TRUE(RunUntil([&] { return _hook->IsAscending; }, 10.f));
    EXPECT_EQ(_hook->FishCaught, 1);
    // The hook turned at the fish near -3 and did not sink on toward -10.
    EXPECT_GT(_hook->Object().Position().y, -4.f);
    PlaceFish({0.f, -1.f, 0.f});
    ASSERT_TRUE(RunUntil([&] { return _resets > 0; }, 20.f));
    EXPECT_EQ(_hook->FishCaught, 2);
}

TEST_F(HookTest, TheCatchIsEatenByTheVikingAndLeavesNothingOnTheHook) {
    _viking->FoodMultiplier.UpdateBaseValue(1.5);
    PlaceFish({0.f, -3.f, 0.f});
    Cast();
    ASSERT_TRUE(RunUntil([&] { return _resets > 0; }, 30.f));
    EXPECT_EQ(_hook->FishCaught, 1);
    // The reset comes before the meal: the fish still need time to reach the viking, so the counts
    // are read only after this wait.
    RunSeconds(3.f);
    // The fish carries 2 food and 3 ammo. The multiplier of 1.5 makes the food 3, while the ammo
    // stays at 3 because it is not multiplied.
    EXPECT_EQ(PlayerViking::FoodCount(), 3.f);
    EXPECT_EQ(PlayerViking::AmmoCount(), 3.f);
    EXPECT_EQ(CountObjectsNamed("AttachPoint"), 0);
    EXPECT_TRUE(Scenes::FindAll<Fish>().empty());
}

// The depth limit alone must not turn the hook while input is off: it sinks past -10 and keeps
// moving. Once input is on again, the same cast has to turn and finish by itself, without another
// tap.
TEST_F(HookTest, WithInputOffACastNeitherTurnsNorEnds) {
    Cast();
    GameManager::InputEnabled = false;
    RunSeconds(20.f);
    EXPECT_TRUE(_hook->IsMoving);
    EXPECT_FALSE(_hook->IsAscending);
    EXPECT_LT(_hook->Object().Position().y, -10.f);
    GameManager::InputEnabled = true;
    // The limit is longer than in the other casts because the hook has to come back from far below
    // the maximum depth.
    ASSERT_TRUE(RunUntil([&] { return _resets > 0; }, 60.f));
}

TEST_F(HookTest, HookedFishHangAroundTheHookOutsideTheExcludedArc) {
    // The position is random, so many draws are needed to give a point inside the excluded arc a
    // fair chance to show up.
    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 point = Hook::GetRandomPosition({1.f, 2.f, 3.f}, 0.125f, 80.f, 160.f);
        const Vec3 offset = point - Vec3(1.f, 2.f, 3.f);
        EXPECT_NEAR(glm::length(offset), 0.125f, 1e-5f);
        EXPECT_EQ(offset.z, 0.f);
        float angle = glm::degrees(std::atan2(offset.y, offset.x));
        // The arc tangent returns angles from -180 to 180 while the arc is given in 0 to 360, so
        // negative ones are moved up: -90 becomes 270.
        angle = angle < 0.f ? angle + 360.f : angle;
        EXPECT_TRUE(angle < 80.f || angle > 160.f) << angle;
    }
}

TEST_F(HookTest, AFishHookedWhileReelingSlowsTheAscentBrieflyAndTakesNoCapacity) {
    // Deep enough that the ascent's own ramp is over long before the surface.
    _hook->MaxDepth->UpdateBaseValue(40.0);
    Cast();
    ASSERT_TRUE(RunUntil([&] { return _hook->IsAscending; }, 30.f));
    // Lets the ascent reach its full speed. Speeds are counted downward, so reeling at 7 reads as
    // -7, and the assertions below make sure that the ramp is over and the surface still far.
    RunSeconds(2.6f);
    ASSERT_FLOAT_EQ(_hook->CurrentDownSpeed, -7.f);
    ASSERT_LT(_hook->Object().Position().y, -10.f);

    PlaceFish(_hook->Object().Position());
    // Upward speeds are negative, so the slowest moment is the largest value, the one nearest
    // zero. Both waits below keep sampling it.
    float slowest = -7.f;
    ASSERT_TRUE(RunUntil(
        [&] {
            slowest = std::max(slowest, _hook->CurrentDownSpeed);
            return _hook->FishCaught == 1;
        },
        0.5f));
    // The predicate never becomes true, so this runs the full half second just to record the speed
    // after the catch.
    RunUntil(
        [&] {
            slowest = std::max(slowest, _hook->CurrentDownSpeed);
            return false;
        },
        0.5f);
    // The ascent drops to a fifth of its speed, -1.4. The tolerance is wide because the speed is
    // sampled once per check and may miss the exact low point.
    EXPECT_NEAR(slowest, -7.f * 0.2f, 0.4f);
    // Still the full three, although a fish was caught: a catch on the way up is not charged.
    EXPECT_EQ(_hook->CurrentCapacity, 3);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(_hook->CurrentDownSpeed, -7.f);
}

TEST_F(HookTest, ADragSteersTheCastWithinItsBounds) {
    Input::QueuePointerDown({100.f, 500.f});
    // The press alone starts the cast and must leave the target in the middle. Only movement after
    // it steers.
    RunFrames(1);
    ASSERT_TRUE(_hook->IsMoving);
    EXPECT_EQ(_hook->_hookTarget->Position().x, 0.f);
    // A whole screen's width in one frame asks for far more than the lake allows.
    Input::QueuePointerMove({640.f, 500.f});
    RunFrames(2);
    // The drag of 540 pixels is cut off at the bound of 2.75. The target jumps there at once,
    // while the hook follows and needs the half second below to arrive.
    EXPECT_FLOAT_EQ(_hook->_hookTarget->Position().x, 2.75f);
    RunSeconds(0.5f);
    EXPECT_NEAR(_hook->Object().Position().x, 2.75f, 0.01f);
    // After the release the pointer moves back to where it began, which must not pull the target
    // with it.
    Input::QueuePointerUp({640.f, 500.f});
    Input::QueuePointerMove({100.f, 500.f});
    RunFrames(3);
    EXPECT_FLOAT_EQ(_hook->_hookTarget->Position().x, 2.75f);
}

// No cast runs here. The hook is put at each depth by hand and its events are raised directly, so
// the camera's height depends only on the hook's position and on the phase the camera believes it
// is in.
TEST_F(HookTest, TheLakeCameraFollowsTheHookAndLooksAheadWhileReeling) {
    LakeCamera& camera = NewObject("LakeCamera").Add<LakeCamera>();
    camera._hook = _hook;
    camera._offsetY = 3.f;
    camera._camMaxY = 0.f;
    RunFrames(1);
    // One frame is enough for the camera to take its place from the hook. Each expected value is
    // the hook's height plus the current offset, capped at the camera's maximum.
    const auto cameraAt = [&](float hookY) {
        _hook->Object().SetPosition({0.f, hookY, 0.f});
        RunFrames(1);
        return camera.Object().Position().y;
    };
    // Sinking uses the plain offset: -20 + 3 = -17.
    EXPECT_FLOAT_EQ(cameraAt(-20.f), -17.f);

    Hook::OnAscendStart.Raise();
    RunSeconds(3.1f);
    // After the change has run its three seconds the offset has grown from 3 to 12, so the same
    // hook height gives -8.
    EXPECT_FLOAT_EQ(cameraAt(-20.f), -8.f);
    // The first fish of a cast changes nothing; each later one dips the view and brings it back.
    Hook::OnFishHooked.Raise();
    RunSeconds(1.f);
    EXPECT_FLOAT_EQ(cameraAt(-20.f), -8.f);
    Hook::OnFishHooked.Raise();
    RunSeconds(1.f);
    // One second after the second fish the view is 2.25 lower than -8. It is still in motion
    // there, hence the tolerance, and it is back at -8 after the next wait.
    EXPECT_NEAR(cameraAt(-20.f), -10.25f, 0.05f);
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(cameraAt(-20.f), -8.f);
    // -1 + 12 would be 11, so the cap of 0 decides.
    EXPECT_FLOAT_EQ(cameraAt(-1.f), 0.f);

    Hook::OnHookReset.Raise();
    // The reset brings the first offset back without a transition: -10 + 3 = -7, one frame later.
    EXPECT_FLOAT_EQ(cameraAt(-10.f), -7.f);
}

TEST_F(HookTest, AHookedFishTiltsWithTheReelingAndTheOtherWayOnItsReturnLeg) {
    const auto pitchOf = [](const Fish& fish) {
        return glm::degrees(glm::eulerAngles(fish.AttachPoint->LocalRotation()).x);
    };
    for (const bool reversed : {false, true}) {
        // The fish is placed well away from the hook's trigger at the origin, so it is hooked by
        // the direct call below and not by a collision.
        Fish& fish = PlaceFish({0.f, -3.f, -3.f});
        fish.IsReversed = reversed;
        fish.GetHooked(*_hook);
        // The attach point may already be turned when the fish is hooked, so the tilt is measured
        // as a difference from this pitch.
        const float before = pitchOf(fish);
        // Reeling lies below the remap's low end, -DownSpeed, so it gives the full tilt.
        _hook->CurrentDownSpeed = -_hook->UpSpeed();
        RunSeconds(2.f);
        EXPECT_NEAR(pitchOf(fish) - before, reversed ? -20.f : 20.f, 0.1f) << reversed;
        Destroy(fish.Object());
        RunFrames(1);
    }
}

} // namespace
} // namespace _Fishing
