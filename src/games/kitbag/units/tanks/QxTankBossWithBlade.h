#pragma once

#include "engine/render/Sprite.h"
#include "games/kitbag/units/tanks/CloseRangeWeapon.h"
#include "games/kitbag/units/tanks/QXTankBoss.h"

namespace Kitbag {

/// Nothing stops the blade: it cuts on, unseen, until the dead tank is removed.
class QXTankBladeController : public CloseRangeWeapon {
public:
    /// Turns a second.
    float _rotateSpeed = 1.f;
    Ref<Transform> _blade;

    QXTankBladeController() : CloseRangeWeapon(QXPlaceableName::TankWithBlade) {}

private:
    void OnStart() override;
    void PlayHitSound() const override;
};

/// The tank with a spinning blade.
class QxTankBossWithBlade : public QXTankBoss {
public:
    Ref<SpriteRenderer> _bladeSpriteRenderer;
    Sprite _bladeSprite;
    Ref<QXTankBladeController> _bladeController;
    std::vector<float> _bladeDamagesByLevel;
    OrderedMap<int, Vec3> _tankBladeOffsetsByLevel;
    std::vector<Ref<Transform>> _bladeGunTransformsByLevel;

    void Init(const QXSoldierSpawnData& data) override;
    void SetVisuals() override;
    Ref<Transform> GetGunTransform() const override { return GunAmong(_bladeGunTransformsByLevel, "[Bladed Tank]"); }
};

} // namespace Kitbag
