#pragma once

#include "games/kitbag/config/QXTalentType.h"
#include "games/kitbag/units/states/SoldierState.h"

namespace Kitbag {

/// A state in which a soldier uses its weapon. A talent adds to the damage of the player's soldiers.
class ArmedState : public SoldierState {
protected:
    ArmedState(QXSoldierState id, QXTalentType damageTalent) : SoldierState(id), _damageTalent(damageTalent) {}

    void OnStart() override;

    QXPlaceableName WeaponType() const { return _soldier->Data().WeaponType; }
    float HitDamage() const { return _soldier->Damage() * (1.f + _damageMult); }
    /// Whoever the soldier's target is by now.
    void HitTarget() const;

private:
    QXTalentType _damageTalent;
    float _damageMult = 0.f;
};

} // namespace Kitbag
