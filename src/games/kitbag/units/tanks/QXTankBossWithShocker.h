/*
 * Splits the shocker in two: the controller holds the effect and the source of the damage, while
 * the tank holds the per-level tables and starts and stops the controller as its state changes.
 */
#pragma once

#include "games/kitbag/units/tanks/CloseRangeWeapon.h"
#include "games/kitbag/units/tanks/QXTankBoss.h"

namespace Kitbag {

class QXTankShockerController : public CloseRangeWeapon {
public:
    Ref<Transform> _shockerOrigin;
    /// May be left unset.
    Template<> _shockerEffectTemplate;

    QXTankShockerController() : CloseRangeWeapon(QXPlaceableName::TankWithShocker) {}

    void StartShocker();
    void StopShocker();

private:
    void PlayHitSound() const override;

    // Stays empty while no template is set; otherwise made once, then switched on and off.
    Ref<SceneObject> _activeShockerEffect;
};

/// The tank that shocks what stands before it.
class QXTankBossWithShocker : public QXTankBoss {
public:
    Ref<QXTankShockerController> _shockerController;
    std::vector<float> shockerDamagesByLevel;
    OrderedMap<int, Vec3> _tankShockerOffsetByLevel;

    void Init(const QXSoldierSpawnData& data) override;
    void SetTransition(QXSoldierState toStateID) override;
};

} // namespace Kitbag
