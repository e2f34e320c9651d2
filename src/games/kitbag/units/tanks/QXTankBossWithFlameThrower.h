/*
 * Pairs a close-range weapon, which holds the flame and its damage, with a tank that decides when
 * it burns. The tank hands over its per-level damages and offsets in Init, before the first
 * StartFlame.
 */
#pragma once

#include "games/kitbag/units/tanks/CloseRangeWeapon.h"
#include "games/kitbag/units/tanks/QXTankBoss.h"

namespace Kitbag {

class QXTankFlameThrowerController : public CloseRangeWeapon {
public:
    Ref<Transform> _flameOrigin;
    /// A jet that points up.
    Template<> _flameEffectTemplate;

    QXTankFlameThrowerController();

    void StartFlame();
    void StopFlame();

private:
    SceneObject& CreateFlame() const;

    // Empty until the first StartFlame, then reused.
    Ref<SceneObject> _activeFlameEffect;
};

/// The tank that burns what stands before it.
class QXTankBossWithFlameThrower : public QXTankBoss {
public:
    Ref<QXTankFlameThrowerController> _flameThrowerController;
    std::vector<float> flameThrowerDamagesByLevel;
    OrderedMap<int, Vec3> _tankFlameThrowerOffsetsByLevel;

    void Init(const QXSoldierSpawnData& data) override;
    void SetTransition(QXSoldierState toStateID) override;
};

} // namespace Kitbag
