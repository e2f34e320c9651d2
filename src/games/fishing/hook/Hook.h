#pragma once

#include "engine/physics/LayerSet.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Gradient.h"
#include "engine/tween/Tween.h"
#include "framework/stats/FixedStat.h"
#include "framework/stats/IStatsHolder.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Animator;
class Collider;
class ParticleSystem;
} // namespace Engine

namespace _Fishing {

class Fish;
class PlayerViking;
class RopePoint;

/// The player's whole part of the game. A tap casts it; it sinks faster the deeper it goes while drags steer it, hooks
/// what it touches until its capacity is used up or it reaches the maximum depth, and reels back up, still catching.
/// Back at the surface its fish jump ashore and are eaten by the viking. Heights are world heights: it rests at the
/// surface and its deepest point is at -MaxDepth.
class Hook : public Component, public IStatsHolder, public TriggerHandler {
public:
    /// After every reset, with or without fish.
    static inline Event<> OnHookReset;
    static inline Event<> OnAscendStart;
    static inline Event<> OnFishHooked;

    Ref<_Fishing::PlayerViking> _playerViking;
    LayerSet _fishLayer;
    /// Fish go under it on their way ashore.
    Ref<Transform> _collectedFishParent;
    /// Where a fish leaves the water.
    Ref<Transform> _fishingHole;
    std::vector<Ref<Transform>> _fishTargetsOnGround;
    Template<RopePoint> _ropePointTemplate;
    /// The rope's end at the rod tip.
    Ref<RopePoint> _baseRopePoint;
    Ref<Transform> _ropePointParent;
    /// Steering target that the hook follows sideways.
    Ref<Transform> _hookTarget;
    Template<> _bubbleParticle;
    Ref<ParticleSystem> _splashParticle;
    Ref<Animator> _fisherAnimator;
    Ref<Animator> _rodAnimator;
    /// Placed at -MaxDepth.
    Ref<Transform> _maxDepthLine;
    /// The rope's end at the hook.
    Ref<RopePoint> _hookRopePoint;
    /// Hooked fish hang around it.
    Ref<Transform> FishParent;
    Ref<SceneObject> Confetti;
    /// The one trigger that touches fish and lake items.
    Ref<Collider> _collider;
    float _clampX = 2.75f;
    /// Sinking speed at the surface, in units a second.
    float DownSpeed = 2.5f;
    float _upSpeed = 7.f;
    /// Speed factor at the maximum depth.
    float _depthMultiplierMax = 2.f;
    /// Points of the rope, both ends included.
    int _ropeResolution = 50;
    /// From the surface to the maximum depth.
    Gradient _ropeColorGradient;
    /// The rope's width at the surface; it thins to 15 % of it at the maximum depth.
    float _ropeWidth = 0.06f;

    std::optional<FixedStat> MaxDepth;
    std::optional<FixedStat> SideSpeed;
    std::optional<FixedStat> SideSpeedPerkBonus;
    std::optional<FixedStat> UpSpeedPerkBonus;
    std::optional<FixedStat> Capacity;

    bool IsAscending = false;
    /// Positive sinks, negative rises.
    float CurrentDownSpeed = 0.f;
    /// A cast is in progress.
    bool IsMoving = false;
    /// Hooks left on the way down.
    int CurrentCapacity = 0;
    /// Fish hooked in the whole level.
    int FishCaught = 0;

    float UpSpeed() const;
    float MaxDepthValue() const;
    /// The rest height: the surface.
    float SurfaceY() const { return _initialPosition.y; }
    const std::vector<Ref<RopePoint>>& RopePoints() const { return _ropePoints; }
    const std::vector<Ref<Fish>>& HookedFishes() const { return _hookedFishes; }

    /// Stops the speed tweens; the viking's death then leaves the hook where it is.
    void Dispose();
    /// A point on the circle in the vertical x-y plane through `origin`, at an angle outside [min, max] degrees.
    static Vec3 GetRandomPosition(Vec3 origin, float radius, float excludeMinAngle, float excludeMaxAngle);

    void ListStats(StatList& stats) override;
    void OnTriggerEnter(ColliderBase& other) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void BuildRope();
    void DrawRope(float width, Color color, bool allPoints);
    /// False when the frame's input ends early, before the rope is drawn again.
    bool HandleInput();
    void StartCast();
    void MoveStep();
    void StepRope();
    void HookFish(Fish& fish);
    void StartAscending();
    void ResetHook();
    void SendAshore(Fish& fish, Vec3 landingSpot);
    static void Eat(Fish& fish, const Ref<_Fishing::PlayerViking>& viking);
    int CapacityValue() const;

    Vec3 _previousMousePosition{0.f};
    Vec3 _initialPosition{0.f};
    std::vector<Ref<Fish>> _hookedFishes;
    Sequence _slowHookSequence;
    Tween _ascendSequence;
    std::vector<Ref<RopePoint>> _ropePoints;
    std::vector<Vec3> _ropeVelocities;
    float _ropeRestLength = 0.f;
};

} // namespace _Fishing
