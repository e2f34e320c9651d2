#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "framework/core/StateManager.h"
#include "games/kitbag/config/QXSoldierSpawnData.h"
#include "games/kitbag/units/IAttackable.h"
#include "games/kitbag/units/QXSoldierState.h"

#include <cstdint>
#include <limits>

namespace Engine {
class Animator;
class Body2D;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
} // namespace Engine

namespace Drune {
class HealthBar;
class HitFlash;
} // namespace Drune

namespace Kitbag {

class QXCastle;

/// One unit on the battlefield, of either side: a hero at a level with one weapon. Its states do the fighting.
class QXSoldier : public StateManager<QXSoldierState>, public IAttackable {
    // What the crowd, the steering and each frame read of every soldier come first, together.
    friend class Crowd;
    /// Where the crowd of the step keeps this unit, if it does.
    std::uint32_t _crowdSlot = std::numeric_limits<std::uint32_t>::max();

public:
    Ref<Body2D> Rigidbody;
    Ref<Transform> _attackPoint;
    Ref<IAttackable> CurrentTarget;

protected:
    Ref<QXCastle> _playerCastle;

public:
    static constexpr int PlayerLayer = 14;
    static constexpr int EnemyLayer = 15;
    static constexpr float BodyScale = 2.f;

    /// Raised once for each death.
    static inline Event<QXTeam> OnSoldierDied;

    /// Its object is the body, which is mirrored to face left.
    Ref<Engine::Animator> Animator;
    Ref<Collider2D> Collider;
    Ref<SpriteRenderer> _head;
    Ref<SpriteRenderer> _torso;
    Ref<SpriteRenderer> _weapon;
    Ref<Drune::HealthBar> _healthBar;
    Ref<Transform> _shieldPivot;
    Ref<Transform> MeleePivot;
    Ref<Transform> RangedPivot;
    /// A child of the weapon, moved to the mouth of whichever gun is held.
    Ref<Transform> Muzzle;
    QXPlaceableName Name = QXPlaceableName::None;
    Ref<HitFlash> _hitFlash;
    Ref<ParticleSystem> _hitSpark;
    OrderedMap<QXPlaceableName, QXSoldierState> _attackStateByWeapon;

    Tween OutOfBoundsCheck;
    Tween BagCastleConnectionSequence;

    virtual void Init(const QXSoldierSpawnData& data);
    virtual void SetVisuals();
    /// Death is final: the dead go to no other state, nor to `Dead` again.
    void SetTransition(QXSoldierState toStateID) override;
    /// Positive faces right.
    void Face(float direction);

    float CurrentHealth() const override { return _currentHealth; }
    void SetCurrentHealth(float health) override;
    float MaxHealth() const override { return _maxHealth; }
    void SetMaxHealth(float health) override { _maxHealth = health; }
    void TakeDamage(float damage, QXPlaceableName damagingWeapon) override;
    Vec3 AttackPoint() const override { return _attackPoint->Position(); }
    Transform& GetTransform() const override { return Object(); }
    const QXSoldier* AsSoldier() const override { return this; }

    virtual float Damage() const;
    virtual float AttackRange() const;
    virtual float ReloadTime() const;
    /// A force rather than a speed.
    virtual float MoveSpeed() const;

    const QXSoldierSpawnData& Data() const { return _data; }
    void SetData(const QXSoldierSpawnData& data) { _data = data; }
    bool IsEnemy() const { return _data.Team == QXTeam::Enemy; }
    /// Along x: 1 for the player's side, -1 for the enemy's.
    float Heading() const { return IsEnemy() ? -1.f : 1.f; }
    bool IsDead() const { return _isDead; }
    bool IsMelee() const { return _isMelee; }
    void SetIsMelee(bool isMelee) { _isMelee = isMelee; }
    bool HasLiveTarget() const { return CurrentTarget && CurrentTarget->CurrentHealth() > 0.f; }
    BaseState<QXSoldierState>& AttackState() const { return *_attackState; }
    Vec3 ParachuteLandingPoint() const { return _parachuteLandingPoint; }

    SceneObject& Weapon() const;
    /// What wiggles on the march, and is hidden at death.
    SceneObject& VisualParent() const;
    SceneObject& HealthBar() const;

protected:
    void OnFrame() override;

    /// Keeps the data and what it reads of the scene and the talents.
    void Enlist(const QXSoldierSpawnData& data, float health);
    bool CanBeHurt() const;
    void LoseHealth(float damage, QXPlaceableName damagingWeapon, bool flash);

    float _damageIncreaseTalentBonus = 0.f;

private:
    bool IsSpared() const;
    Vec3 FindLandingPoint() const;
    void CheckBounds();

    QXSoldierSpawnData _data;
    float _currentHealth = 0.f;
    float _maxHealth = 0.f;
    bool _isMelee = false;
    bool _isDead = false;
    Vec3 _parachuteLandingPoint{0.f};
    Ref<BaseState<QXSoldierState>> _attackState;
};

} // namespace Kitbag
