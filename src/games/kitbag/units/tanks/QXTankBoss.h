#pragma once

#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

/// An enemy boss. Its type and level stand in for a weapon in the table, and it shows its health on the scene's boss
/// bar.
class QXTankBoss : public QXSoldier {
public:
    OrderedMap<int, Ref<SceneObject>> _tankVisualsByLevel;
    std::vector<Ref<Transform>> gunTransformsByLevel;

    void Init(const QXSoldierSpawnData& data) override;
    void SetVisuals() override;
    void TakeDamage(float damage, QXPlaceableName damagingWeapon) override;
    /// A level without a gun is logged as an error, and gives none.
    virtual Ref<Transform> GetGunTransform() const { return GunAmong(gunTransformsByLevel, "[Tank]"); }

    float Damage() const override;
    float AttackRange() const override;
    float ReloadTime() const override;
    float MoveSpeed() const override;

protected:
    Ref<Transform> GunAmong(const std::vector<Ref<Transform>>& guns, std::string_view logTag) const;

private:
    float _damageIncreaseToBossTalentBonus = 0.f;
};

} // namespace Kitbag
