/*
 * Applies hits and healing to `data` and takes a character through its death. `ApplyDamage` calls
 * `Die` when no hit points are left; `Die` notifies listeners, switches off collider and agent and
 * starts the animation, whose closing event leads to `DeadAnimationCompleted` and the object's
 * removal.
 */
#include "framework/characters/HealthModule.h"

#include "engine/physics/ColliderBase.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/PickableEquipableItemSpawner.h"
#include "framework/stats/EffectsSystem.h"

namespace Drune {

void HealthModule::Init() {
    _characterMain = Object().Get<CharacterMain>();
    _animator = Object().Get<Animator>();
    data.SetCurrentHP(GetMaxHP());
    data.MaxHP.StatChanged.Subscribe(this, &HealthModule::OnMaxHPChanged);
}

void HealthModule::RegisterToEffectsContext(IStatsHolder* parent) {
    EffectsSystem::RegisterContext(data, parent, true);
}

// Any change of the maximum refills the living completely: at 40 of 100, a new maximum of 120
// gives 120.
void HealthModule::OnMaxHPChanged(double /*previous*/, double current) {
    // Refilling the dead would make them a target again, with the death animation still playing.
    if (!_hasDied)
        data.SetCurrentHP(float(current));
}

void HealthModule::ApplyDamage(float damage, bool crit) {
    if (_isImmuneToDamage)
        return;
    // A hit of 30 at 20 points leaves 0, yet `OnDamageTaken` still receives 30.
    data.SetCurrentHP(std::clamp(GetCurrentHP() - damage, 0.f, GetMaxHP()));
    if (OnDamageTaken && _characterMain)
        OnDamageTaken(*_characterMain, damage, crit);
    SpawnHitParticle();
    if (!IsAlive())
        return Die();
    if (GetHitAnimation && _animator)
        _animator->CrossFade("GetHit", 0.1f);
}

void HealthModule::Heal(float hp) {
    if (_hasDied)
        return;
    data.SetCurrentHP(std::clamp(GetCurrentHP() + hp, 0.f, GetMaxHP()));
}

void HealthModule::SpawnHitParticle() {
    if (!_getHitParticle)
        return;
    SceneObject& particle = _getHitParticle->InstantiateUnder(Object());
    particle.SetLocalPosition(_hitParticleOffset);
    particle.SetLocalRotation(NoRotation);
}

void HealthModule::Die() {
    // Set before the events, so a listener that heals or changes the maximum cannot revive the
    // character.
    _hasDied = true;
    OnHealthDepleted.Raise(*this);
    if (_characterMain)
        OnCharacterDied.Raise(*_characterMain);
    // Only this character's listeners are dropped; the static `OnCharacterDied` serves all
    // characters and keeps its own.
    OnHealthDepleted.Clear();
    InitiateDeathSequence();
    if (_animator)
        _animator->CrossFade("Die", 0.1f);
    _isImmuneToDamage = true;
}

void HealthModule::InitiateDeathSequence() {
    if (auto* collider = Object().Get<ColliderBase>())
        collider->SetEnabled(false);
    if (auto* agent = Object().Get<NavMeshAgent>()) {
        agent->SetStopped(true);
        agent->SetEnabled(false);
    }
}

void HealthModule::OnAnimationEvent(const AnimationEvent& event) {
    // Without this event the body stays in the scene, unless `DeadAnimationCompleted` is called
    // directly.
    if (event.Name == DeadAnimationCompletedEvent)
        DeadAnimationCompleted();
}

/// Once: the character leaves, with its drops, at the end of the frame.
void HealthModule::DeadAnimationCompleted() {
    if (std::exchange(_deathCompleted, true))
        return;
    if (_characterMain)
        OnCharacterDeathCompleted.Raise(*_characterMain);
    if (auto* spawner = Object().Get<PickableEquipableItemSpawner>())
        spawner->SpawnItems();
    Destroy(Object());
}

void HealthModule::OnDestroy() {
    data.MaxHP.StatChanged.Unsubscribe(this, &HealthModule::OnMaxHPChanged);
}

} // namespace Drune
