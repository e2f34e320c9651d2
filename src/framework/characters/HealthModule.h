#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "framework/characters/BaseCharacterModule.h"
#include "framework/stats/IStatsHolder.h"
#include "framework/stats/LevelStat.h"

namespace Drune {

class CharacterMain;

/// A character's hit points, under the effects on the character.
class HealthData : public Tracked, public IStatsHolder {
public:
    LevelStat MaxHP;
    /// Raised on every set, also when the value stays.
    Event<float> OnCurrentHPChanged;

    float CurrentHP() const { return _currentHP; }
    void SetCurrentHP(float hp) {
        _currentHP = hp;
        OnCurrentHPChanged.Raise(hp);
    }
    void ListStats(StatList& stats) override { stats("MaxHP", MaxHP); }

private:
    float _currentHP = 0.f;
};

/// Hit points, damage, healing and the death of a character. A dead character stays dead: it takes no more damage
/// and a change of its maximum does not bring it back. The death animation ends with the event
/// "DeadAnimationCompleted".
class HealthModule : public BaseCharacterModule, public AnimationEventReceiver {
public:
    static constexpr std::string_view DeadAnimationCompletedEvent = "DeadAnimationCompleted";

    HealthData data;
    /// Plays at the point of each hit.
    const Template<>* _getHitParticle = nullptr;
    Vec3 _hitParticleOffset{0.f, 1.f, 0.f};
    /// Whether a hit that does not kill plays "GetHit".
    bool GetHitAnimation = true;

    Event<HealthModule&> OnHealthDepleted;
    static inline Event<CharacterMain&> OnCharacterDeathCompleted;
    static inline Event<CharacterMain&> OnCharacterDied;
    /// The character, the damage and whether it was critical.
    std::function<void(CharacterMain&, float, bool)> OnDamageTaken;

    int InitOrder() const override { return 30; }
    void Init() override;
    void RegisterToEffectsContext(IStatsHolder* parent) override;

    bool IsImmuneToDamage() const { return _isImmuneToDamage; }
    void SetImmuneToDamage(bool immune) { _isImmuneToDamage = immune; }
    /// Negative damage heals.
    void ApplyDamage(float damage, bool crit);
    /// The dead are not healed.
    void Heal(float hp);
    bool IsAlive() const { return GetCurrentHP() > 0.f; }
    float GetCurrentHP() const { return data.CurrentHP(); }
    float GetMaxHP() const { return float(data.MaxHP.Value()); }
    Event<float>& OnCurrentHPChanged() { return data.OnCurrentHPChanged; }
    /// Switches off what lets the dead be touched or walk, and plays "Die".
    void InitiateDeathSequence();
    /// Called by the end of the death animation: the character leaves the scene.
    void DeadAnimationCompleted();
    void OnAnimationEvent(const AnimationEvent& event) override;
    void HealCharacterContextMenu() { data.SetCurrentHP(GetMaxHP()); }
    void KillCharacter() { ApplyDamage(GetMaxHP(), false); }

protected:
    void OnDestroy() override;

private:
    void OnMaxHPChanged(double previous, double current);
    void SpawnHitParticle();
    void Die();

    Ref<CharacterMain> _characterMain;
    Ref<Animator> _animator;
    bool _isImmuneToDamage = false;
    bool _hasDied = false;
    bool _deathCompleted = false;
};

} // namespace Drune
