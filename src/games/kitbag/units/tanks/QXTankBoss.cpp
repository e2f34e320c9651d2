/*
 * Sets up an enemy tank and answers for its combat values. Init enlists it with its bonus health,
 * brings up the scene's boss bar and shows the visual of its level. Damage, range, reload and
 * speed are looked up in the weapon table at each call, by the tank's own type and level.
 */
#include "games/kitbag/units/tanks/QXTankBoss.h"

#include "engine/tween/Tweens.h"
#include "framework/feedback/HealthBar.h"
#include "framework/feedback/HitFlash.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/Combat.h"

namespace Kitbag {
namespace {

using Combat::Weapons;

constexpr float BarAppearSeconds = 0.2f;

} // namespace

void QXTankBoss::Init(const QXSoldierSpawnData& data) {
    // The bar has to be set before HealthBar() is shown and scaled below.
    _healthBar = QXGameManager::Instance()->BossHealthBar;
    Enlist(data, Weapons().GetSoldierBonusHealth(data.SoldierType, data.SoldierLevel, QXTeam::Enemy));
    HealthBar().SetActive(true);
    ScaleTo(HealthBar(), 1.f, BarAppearSeconds).From(0.f).With(Ease::OutBack);
    _damageIncreaseToBossTalentBonus = Combat::TalentBonus(QXTalentType::DamageToBossIncrease);
    SetVisuals();
    _hitFlash->Init();
    InitStateManager();
}

void QXTankBoss::SetVisuals() {
    // Every listed visual is switched, on or off, so a level that is not listed leaves the tank
    // with none.
    for (const auto& [level, visual] : _tankVisualsByLevel)
        visual->SetActive(level == Data().SoldierLevel);
}

void QXTankBoss::TakeDamage(float damage, QXPlaceableName damagingWeapon) {
    // The two bonuses are added before they multiply: with 0.1 and 0.2, a hit of 10 costs 13. A
    // hit that comes while the tank cannot be hurt is dropped.
    if (CanBeHurt())
        LoseHealth(damage * (1.f + _damageIncreaseTalentBonus + _damageIncreaseToBossTalentBonus), damagingWeapon,
                   true);
}

float QXTankBoss::Damage() const {
    return Weapons().GetDamage(Data().SoldierType, Data().SoldierLevel, QXTeam::Enemy);
}

float QXTankBoss::AttackRange() const {
    return Weapons().GetRange(Data().SoldierType, Data().SoldierLevel);
}

float QXTankBoss::ReloadTime() const {
    return Weapons().GetReloadTime(Data().SoldierType, Data().SoldierLevel, QXTeam::Enemy);
}

float QXTankBoss::MoveSpeed() const {
    // The table asks for two pairs of type and level, and the tank gives its own for both.
    return Weapons().GetMoveSpeed(Data().SoldierType, Data().SoldierLevel, Data().SoldierType, Data().SoldierLevel);
}

Ref<Transform> QXTankBoss::GunAmong(const std::vector<Ref<Transform>>& guns, std::string_view logTag) const {
    // The cast sends a negative level past the end too. With two guns, levels 0 and 1 find one,
    // and level 2 is logged and gives null.
    if (const auto level = std::size_t(Data().SoldierLevel); level < guns.size())
        return guns[level];
    Log::Error("{} Gun transform not found for level {}", logTag, Data().SoldierLevel);
    return nullptr;
}

} // namespace Kitbag
