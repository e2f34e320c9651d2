#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/physics/LayerSet.h"
#include "engine/scene/Template.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// A weapon on a tank's nose that hurts everything around it, again and again.
class CloseRangeWeapon : public Component {
public:
    float _damage = 0.f;
    float _damageInterval = 0.5f;
    float _damageRadius = 1.5f;
    LayerSet _targetLayerMask;

    void SetDamage(float damage) { _damage = damage; }
    /// Takes the level's damage and place; a level that is not listed keeps the template's.
    void SetLevel(int level, const std::vector<float>& damages, const OrderedMap<int, Vec3>& offsets);

protected:
    explicit CloseRangeWeapon(QXPlaceableName name) : _name(name) {}

    /// Does nothing while the weapon is at work already.
    void StartDamage(Ref<Transform> origin);
    void StopDamage() { _damageRoutine.Stop(); }
    /// Once for each unit that is hit.
    virtual void PlayHitSound() const {}

private:
    Routine DamageLoop(Ref<Transform> origin);
    void DamageAround(Vec2 center) const;

    QXPlaceableName _name;
    RoutineHandle _damageRoutine;
};

} // namespace Kitbag
