#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/fishing/Namespaces.h"
#include "games/fishing/lake/FishBonus.h"
#include "games/fishing/lake/FishDirection.h"

namespace Engine {
class Animator;
class Collider;
class MeshRenderer;
} // namespace Engine

namespace _Fishing {

class Biome;
class FishSpawner;
class Hook;

/// A fish of the lake. It swims back and forth in front of its spawn place; hooked, it hangs by its mouth from the hook
/// and tilts with the hook's speed until the hook's reset takes it ashore to be eaten.
class Fish : public Component {
public:
    /// The animation states of the body and of the turn pivot.
    static constexpr const char* Swim = "Swim";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* GroundIdle = "GroundIdle";
    static constexpr const char* TurnL2R = "FishTurnL2R";
    static constexpr const char* TurnR2L = "FishTurnR2L";
    /// The child whose animator plays the turns.
    static constexpr const char* TurnPivotName = "FishTurnPivot";

    Ref<Transform> _fishMouth;
    Ref<Engine::Animator> _turnPivot;
    /// Seconds of one swim leg.
    float _moveDuration = 3.f;
    /// A leg lasts _moveDuration times a factor in [1 - variance, 1 + variance].
    float _moveDurationVariance = 0.5f;
    /// Degrees.
    float _attachTiltMax = 20.f;
    float _tiltSpeed = 10.f;
    /// Food given when eaten, times the viking's food multiplier.
    int FoodCount = 1;
    int AmmoCount = 1;
    FishBonus Bonus = FishBonus::None;
    /// Made when hooked; destroyed with the fish.
    Ref<Transform> AttachPoint;
    /// On the return leg of its swim.
    bool IsReversed = false;

    Ref<Engine::Animator> Animator() const { return _animator; }
    const Sequence& MoveSequence() const { return _moveSequence; }
    const Sequence& JumpSequence() const { return _jumpSequence; }
    void SetJumpSequence(Sequence sequence) { _jumpSequence = std::move(sequence); }
    bool IsHooked() const { return _isHooked; }

    /// Sets the fish swimming; Up and Down are errors.
    void Init(FishDirection direction, FishSpawner& spawner, Biome& biome);
    void GetHooked(Hook& hook);

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void FindParts();
    void BuildSwimLoop(Vec3 target);
    void Tilt();
    bool IsDescendantOfAttachPoint() const;

    Ref<Engine::Animator> _animator;
    Sequence _moveSequence;
    Sequence _jumpSequence;
    Vec3 _spawnPosition{0.f};
    Ref<Collider> _collider;
    Ref<FishSpawner> _spawner;
    std::vector<Ref<MeshRenderer>> _renderers;
    Ref<Hook> _hook;
    bool _isHooked = false;
    float _initialAttachRotation = 0.f;
};

} // namespace _Fishing
