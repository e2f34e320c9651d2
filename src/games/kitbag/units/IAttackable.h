#pragma once

#include "engine/scene/SceneObject.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

class QXSoldier;

/// Whatever can be attacked: soldiers, tanks and the castle.
class IAttackable {
public:
    virtual ~IAttackable() = default;

    virtual float CurrentHealth() const = 0;
    virtual void SetCurrentHealth(float health) = 0;
    virtual float MaxHealth() const = 0;
    virtual void SetMaxHealth(float health) = 0;
    virtual void TakeDamage(float damage, QXPlaceableName damagingWeapon) = 0;
    /// Where attackers aim, and what they measure their distance to.
    virtual Vec3 AttackPoint() const = 0;
    virtual Transform& GetTransform() const = 0;
    /// Null for what is no soldier; far cheaper than a cast on the paths that run for every unit.
    virtual const QXSoldier* AsSoldier() const { return nullptr; }
};

} // namespace Kitbag
