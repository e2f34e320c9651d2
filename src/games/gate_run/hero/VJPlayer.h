#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Animator;
class Label;
class ParticleSystem;
class SpriteRenderer;
} // namespace Engine

namespace Drune {
class AttackMomentEmitter;
class HealthBar;
} // namespace Drune

namespace VJ {

class VJEnemyBase;
class VJEnemySpawner;
class VJGate;

/// The axe thrower at the left. It throws by itself at the nearest enemy, on a timer whose animation's throw moment
/// launches the axe. Its health and stats live in `VJSkillConstants`, so they outlive the stage's scene.
class VJPlayer : public Component {
public:
    /// Raised once, when the hero dies.
    static inline Event<> OnPlayerDied;

    Ref<VJEnemySpawner> _enemySpawner;
    /// The drawn body; the shockwave lifts it.
    Ref<Transform> Visuals;
    Ref<Transform> Head;
    /// Where arrows aim and skills set off.
    Ref<Transform> Torso;
    Ref<Transform> RightAxe;
    Ref<Transform> LeftAxe;
    /// Spins once thrown.
    Template<> Projectile;
    /// Where the bomb lands: at the enemies' depth.
    Ref<Transform> BombTarget;
    Ref<HealthBar> _healthBar;
    Ref<HealthBar> _healthBar2;
    /// "Idle", "Walk", "ThrowLeft", "ThrowRight", "Die", "ShockwaveUp", "ShockwaveDown".
    Ref<Animator> _animator;
    Ref<AttackMomentEmitter> _attackMomentEmitter;
    Ref<ParticleSystem> _dodgeParticle;
    Ref<SceneObject> _bloodlustParticle;
    Ref<Label> _healthText;
    Ref<ParticleSystem> _levelUpParticle;
    float AxeSpeed = 12.f;

    static float CurrentHealth();
    /// Also refreshes the health bars of the hero in the scene.
    void SetCurrentHealth(float health);
    static float MaxHealth();
    static float Armor();
    static float AttackDamage();
    static float PauseBetweenAttacks();
    static int DodgeCount();
    static void SetDodgeCount(int count);
    /// Runs lost, "DeathCount".
    static int DeathCount();
    static void SetDeathCount(int count);
    /// White in the first world's repetitions, whose backdrop is dark; black elsewhere.
    static Color WorldColor();

    bool IsDead() const { return _isDead; }

    void StartAttackSequence();
    void StopAttacking();
    /// The throw animation's moment; -1 throws from the left hand.
    void OnAttackMoment(int side);
    void TakeDamage(float damage);
    void GetHealed(float heal, bool show);
    void EnterGate(const VJGate& gate, Action onComplete);
    void Die();
    void RefreshHealthBar();
    void PlayLevelUpParticle();
    void SetBloodlustVisualsActive(bool active);
    void DebugTakeDamage() { TakeDamage(50.f); }

    /// The living enemy, not yet spoken for by an axe in flight, that stands nearest.
    Ref<VJEnemyBase> FindTarget() const;

protected:
    /// After the run controller.
    int ExecutionOrder() const override { return -90; }
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void PlayThrow();
    void Throw(Transform& origin);
    void FlashRenderers();
    void ShowNumber(std::string_view text);
    void DieNow();

    Tween _attackSequence;
    bool _willThrowLeftAxe = false;
    bool _isDead = false;
    std::vector<Ref<SpriteRenderer>> _renderers;
    std::vector<Tween> _flashTweens;
};

} // namespace VJ
