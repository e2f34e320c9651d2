#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/NavMeshAgent.h"
#include "framework/characters/AttackModule.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/HealthModule.h"

namespace Yard {
using namespace Engine;

/// Drives a character's attack module in the yard: it closes in on its foe when it can walk, turns to face it and
/// attacks whenever the module lets it, with the character flagged as attacking meanwhile. Without a foe it walks
/// or stands, flagged and animated as it does, and recovers. Each change of its hit points is logged.
class YardFighter : public Component {
public:
    Ref<Drune::CharacterMain> _character;
    Ref<Drune::AttackModule> _attack;
    Ref<Drune::HealthModule> _health;
    Ref<Animator> _animator;
    /// None for a fighter that stands its ground.
    Ref<NavMeshAgent> _agent;
    /// Whom it strikes back at once it is hurt; none for one that only fights when told.
    Ref<Drune::HealthModule> _avenge;
    /// Hit points healed a second while out of a fight.
    float _recovery = 0.f;

    void Engage(Drune::HealthModule& foe);
    void Disengage();
    Drune::HealthModule* Foe() const { return _foe.Get(); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnHurt(float hp);
    void Fight(Drune::HealthModule& foe);
    void Face(Vec3 point);
    void ShowGait();
    void Recover();

    Ref<Drune::HealthModule> _foe;
    float _nextChase = 0.f;
    int _shownHP = -1;
};

} // namespace Yard
