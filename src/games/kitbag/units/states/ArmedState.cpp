/*
 * Reads the talent bonus once at the start, and deals the weapon's damage to the current target if
 * there is one.
 */
#include "games/kitbag/units/states/ArmedState.h"

#include "games/kitbag/units/Combat.h"

namespace Kitbag {

void ArmedState::OnStart() {
    if (!_soldier->IsEnemy())
        _damageMult = Combat::TalentBonus(_damageTalent);
}

void ArmedState::HitTarget() const {
    if (_soldier->CurrentTarget)
        _soldier->CurrentTarget->TakeDamage(HitDamage(), WeaponType());
}

} // namespace Kitbag
