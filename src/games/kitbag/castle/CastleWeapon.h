#pragma once

#include "games/kitbag/castle/QXCastleComponentBase.h"

namespace Kitbag {

class QXSoldier;

/// A castle component that fights.
class CastleWeapon : public TimedCastleComponent {
public:
    virtual void TryAttack() = 0;

protected:
    using Enemies = std::vector<Ref<QXSoldier>>;

    /// How soon a weapon that found no target looks again.
    static constexpr float ShortTimer = 0.5f;

    static bool AreEnemiesAlive();
    /// In spawn order, by their attack points in x and y.
    static Enemies EnemiesWithin(float radius, Vec3 center);
    static Enemies EnemiesInRange(float range);

    virtual float Damage() const = 0;
    void OnTimerElapsed() override { TryAttack(); }
};

} // namespace Kitbag
