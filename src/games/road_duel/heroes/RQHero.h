#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "games/road_duel/heroes/RQHeroConfig.h"

#include <map>
#include <memory>

namespace Engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Drune {
class AttackMomentEmitter;
}

namespace RQ {

/// One of the duel's two heroes, at the goal end of its team's road. Every item of its team that arrives adds to the
/// damage of its next attack; the attack animation's hit moment deals all of it to the other hero.
class RQHero : public Component {
public:
    /// The model root: one look per theme, each with its animator ("Idle", "Attack", "Dead").
    Ref<Transform> Visual;
    std::map<RQTheme, Ref<AttackMomentEmitter>> _attackMomentEmitters;
    std::map<RQTheme, Ref<ParticleSystem>> _attackParticles;
    float _floatingXOffset = 1.f;
    float _floatingYOffset = 1.5f;
    float _floatingZOffset = 1.f;

    /// With the team of the hero that died.
    static inline Event<RQTeam> OnHeroDied;
    static inline Event<> OnHeroTookDamage;
    static constexpr const char* AttackHash = "Attack";
    static constexpr const char* DeadHash = "Dead";
    /// The player hero's extra health, bought in the skill tree, by theme name.
    static constexpr const char* HealthUpgradeKey = "{0}HealthUpgrade";

    void Init(RQTeam team, std::shared_ptr<RQHeroConfig> config, RQHero& otherHero);
    void SetTheme(RQTheme theme);
    void InvokeStartingPowers();
    void OnItemReachHero(RQTeam team);
    void OnAttackMoment();
    void TakeDamage(float damage);
    /// Stops collecting and attacking for good.
    void Dispose();
    void OnOtherHeroDied(RQTeam team);

    void DebugDie() { TakeDamage(_health); }
    void DebugAlmostDie() { TakeDamage(_health - 0.5f); }
    void DebugTakeDamage() { TakeDamage(50.f); }

    Animator* GetAnimator() const { return _animator.Get(); }
    RQTeam Team() const { return _team; }
    float Health() const { return _health; }
    RQTheme Theme() const { return _theme; }
    const std::shared_ptr<RQHeroConfig>& Config() const { return _config; }
    bool IsDead() const { return _isDead; }
    /// The damage collected for the next hit.
    float NextAttackDamage() const { return _nextAttackDamage; }

    /// The text of a hit's number: the damage truncated, with "!" for a hit above the colour range.
    static std::string DamageText(float damage);

protected:
    void OnDestroy() override;

private:
    void PlaceStartingGoldTowers();
    Routine SteampunkOpponentPowers();
    void ShowDamage(float damage);
    void Flash();

    RQTeam _team = RQTeam::None;
    float _health = 0.f;
    RQTheme _theme = RQTheme::None;
    std::shared_ptr<RQHeroConfig> _config;
    Ref<Animator> _animator;
    Ref<AttackMomentEmitter> _attackMomentEmitter;
    Ref<ParticleSystem> _attackParticle;
    float _nextAttackDamage = 0.f;
    Ref<RQHero> _otherHero;
    bool _isDead = false;
    bool _isDisposed = false;
    std::vector<Ref<MeshRenderer>> _renderers;
    RoutineHandle _startingPowersRoutine;
};

} // namespace RQ
