/*
 * Runs a fight frame by frame. `Engage` sets the foe, and `OnFrame` drops it once either side is
 * dead, then hands over to `Fight`, or to `Recover` when there is no foe. A change of hit points
 * can also start a fight, through `OnHurt`.
 */
#include "games/sandbox/yard/YardFighter.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Yard {
namespace {

/// How often a chase looks where the foe went.
constexpr float ChaseInterval = 0.25f;

} // namespace

void YardFighter::Engage(Drune::HealthModule& foe) {
    if (!foe.IsAlive() || (_health && !_health->IsAlive()))
        return;
    _foe = foe;
    // Zero lets the chase set off at once, not after what is left of the last interval.
    _nextChase = 0.f;
    if (_character)
        _character->SetCharacterFlag(Drune::CharacterMain::CharacterFlags::Attacking);
}

void YardFighter::Disengage() {
    _foe = {};
    if (_character)
        _character->UnsetCharacterFlag(Drune::CharacterMain::CharacterFlags::Attacking);
}

void YardFighter::OnStart() {
    if (_health)
        _health->OnCurrentHPChanged().Subscribe(this, &YardFighter::OnHurt);
}

void YardFighter::OnDestroy() {
    if (_health)
        _health->OnCurrentHPChanged().Unsubscribe(this, &YardFighter::OnHurt);
}

void YardFighter::OnHurt(float hp) {
    // Rounding up shows 0.4 as 1, so 0 appears only when nothing is left, and small changes within
    // one whole number are not logged.
    if (const int shown = int(std::ceil(std::max(0.f, hp))); shown != std::exchange(_shownHP, shown))
        Log::Info("[Yard] {} health {}", Object().Name(), shown);
    if (_avenge && !_foe && hp > 0.f && _health && hp < _health->GetMaxHP())
        Engage(*_avenge);
}

void YardFighter::OnFrame() {
    if (_foe && (!_foe->IsAlive() || (_health && !_health->IsAlive())))
        Disengage();
    if (_foe && _attack)
        Fight(*_foe);
    else
        Recover();
    ShowGait();
}

void YardFighter::Recover() {
    // The cap stops at the maximum: at 49.9 of 50, a step of 0.5 heals only 0.1.
    if (_recovery > 0.f && _health && _health->IsAlive() && _health->GetCurrentHP() < _health->GetMaxHP())
        _health->Heal(std::min(_recovery * Time::Delta(), _health->GetMaxHP() - _health->GetCurrentHP()));
}

void YardFighter::Fight(Drune::HealthModule& foe) {
    const Vec3 there = foe.Object().Position();
    // Out of range, the path is renewed at most four times a second; a fighter without an agent
    // just waits.
    if (!_attack->IsEnemyInAttackRange(&foe)) {
        if (_agent && Time::Now() >= _nextChase) {
            _agent->SetStopped(false);
            _agent->SetDestination(there);
            _nextChase = Time::Now() + ChaseInterval;
        }
        return;
    }
    // Without this the agent would walk on to its last destination while striking.
    if (_agent && _agent->HasPath())
        _agent->ResetPath();
    Face(there);
    _attack->TryAttack(&foe);
}

/// The object looks along +z, its look the other way.
void YardFighter::Face(Vec3 point) {
    Vec3 towards = point - Object().Position();
    // Dropping the height keeps the body upright; the length check avoids normalising a vector of
    // almost zero.
    towards.y = 0.f;
    if (glm::length(towards) > 0.01f)
        Object().SetRotation(LookRotation(glm::normalize(towards)));
}

void YardFighter::ShowGait() {
    if (!_animator || !_agent || (_health && !_health->IsAlive()))
        return;
    const bool walking = glm::length(_agent->Velocity()) > 0.3f;
    if (_character && walking != _character->HasFlag(Drune::CharacterMain::CharacterFlags::Walking)) {
        if (walking)
            _character->SetCharacterFlag(Drune::CharacterMain::CharacterFlags::Walking);
        else
            _character->UnsetCharacterFlag(Drune::CharacterMain::CharacterFlags::Walking);
    }
    // Only Idle and Walk are swapped, so an attack or a hit plays out and returns to Idle first.
    const std::string_view state = _animator->CurrentState();
    if (walking && state == "Idle")
        _animator->CrossFade("Walk", 0.1f);
    else if (!walking && state == "Walk")
        _animator->CrossFade("Idle", 0.1f);
}

} // namespace Yard
