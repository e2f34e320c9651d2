/*
 * Deals damage in a circle at a fixed interval for as long as its routine runs. Starting twice
 * keeps the one routine, so the damage is not doubled.
 */
#include "games/kitbag/units/tanks/CloseRangeWeapon.h"

#include "engine/physics/Physics2D.h"
#include "games/kitbag/units/IAttackable.h"

namespace Kitbag {
namespace {

constexpr int MostHitsPerTick = 20;

} // namespace

void CloseRangeWeapon::SetLevel(int level, const std::vector<float>& damages, const OrderedMap<int, Vec3>& offsets) {
    // Levels index the list from 0: three damages serve levels 0 to 2. A negative level turns into
    // a huge unsigned number and fails the same test.
    if (std::size_t(level) < damages.size())
        SetDamage(damages[std::size_t(level)]);
    if (const Vec3* offset = offsets.Find(level))
        Object().SetLocalPosition(*offset);
}

void CloseRangeWeapon::StartDamage(Ref<Transform> origin) {
    if (!_damageRoutine.IsRunning())
        _damageRoutine = StartRoutine(DamageLoop(origin));
}

Routine CloseRangeWeapon::DamageLoop(Ref<Transform> origin) {
    while (true) {
        // The origin is read anew on each tick, so the circle moves with it. The first tick comes
        // at once.
        DamageAround(origin->Position());
        co_await Seconds(_damageInterval);
    }
}

void CloseRangeWeapon::DamageAround(Vec2 center) const {
    // At most 20 colliders are taken per tick, and those without an IAttackable count towards that
    // limit.
    for (const auto& collider : Physics2D::OverlapCircle(center, _damageRadius, _targetLayerMask, MostHitsPerTick)) {
        if (IAttackable* victim = collider->Object().Get<IAttackable>()) {
            victim->TakeDamage(_damage, _name);
            PlayHitSound();
        }
    }
}

} // namespace Kitbag
