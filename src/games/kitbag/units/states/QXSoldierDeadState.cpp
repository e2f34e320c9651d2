/*
 * Runs a unit's death in one pass on entry: it leaves the fight, disappears from view, pays talent
 * rewards if it was an enemy, and is then reported. The object itself stays for a few seconds,
 * hidden and without a collider. Both talent intervals are read once, at start, and every enemy
 * death is counted in one static kill counter that they share.
 */
#include "games/kitbag/units/states/QXSoldierDeadState.h"

#include "engine/physics/Collider2D.h"
#include "framework/feedback/HapticsManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/run/QXDifficultyManager.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/Combat.h"
#include "games/kitbag/units/IconFlight.h"
#include "games/kitbag/units/QXSoldierDeathSplat.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {
namespace {

/// Long enough for whatever the unit has thrown to land.
constexpr float RemovalDelay = 3.f;
constexpr float DeathVolume = 0.2f;

bool IsPayingKill(int killCount, float interval) {
    return interval > 0.1f && std::fmod(float(killCount), interval) == 0.f;
}

} // namespace

void QXSoldierDeadState::OnStart() {
    _diamondOnKillTalentBonus = Combat::TalentBonus(QXTalentType::DiamondOnKill);
    _goldOnKillTalentBonus = Combat::TalentBonus(QXTalentType::GoldOnKill);
}

void QXSoldierDeadState::OnEnterCustomActions() {
    StopFighting();
    Vanish();
    if (_soldier->IsEnemy())
        RewardKill();
    QXGameManager::Instance()->DifficultyManager->AddDeathEntry(_soldier->Object().Position().x);
    // Raised after StopFighting, so a listener that looks at AliveSoldiers no longer finds this
    // unit there.
    QXSoldier::OnSoldierDied.Raise(_soldier->Data().Team);
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
    // Removal is delayed because the tweens that a state owns, projectile flights among them, end
    // with the unit.
    Destroy(_soldier->Object(), RemovalDelay);
}

void QXSoldierDeadState::StopFighting() {
    using enum QXSoldierState;
    std::erase(Combat::Spawner().AliveSoldiers[_soldier->Data().Team], _soldier);
    // A unit need not have all of these states, hence the null test.
    for (const QXSoldierState id : {Walk, MeleeAttack, RangedAttack, Parachute})
        if (BaseState* state = _soldier->GetState(id))
            state->Dispose();
    _soldier->OutOfBoundsCheck.Kill();
}

void QXSoldierDeadState::Vanish() {
    _deadParticleTemplate.InstantiateAt(_soldier->Weapon().Position());
    _soldier->VisualParent().SetActive(false);
    // A tank's bar is the scene's boss bar.
    _soldier->HealthBar().SetActive(false);
    // The hidden body stays in the scene until its removal, and must not block or be found by
    // physics meanwhile.
    _soldier->Collider->SetEnabled(false);
    // Tanks have to leave here, before the splat that they lack is used.
    if (IsTankName(_soldier->Data().SoldierType))
        return;
    _deathSplat->Init();
    if (_soldier->IsEnemy())
        Combat::PlayVaried("EnemyDeath", DeathVolume);
}

void QXSoldierDeadState::RewardKill() {
    // Counted before the tests, so the first kill is number 1. Both talents look at the same
    // count: with intervals of 2 and 3, kill 6 pays a diamond and a gold.
    const int killCount = ++QXSoldierSpawner::EnemyKillCountInWorld;
    if (IsPayingKill(killCount, _diamondOnKillTalentBonus))
        PayOne(QXCurrencyType::Diamond);
    if (IsPayingKill(killCount, _goldOnKillTalentBonus))
        PayOne(QXCurrencyType::Gold);
}

void QXSoldierDeadState::PayOne(QXCurrencyType currency) {
    QXCurrencyManager::AddCurrency(currency, 1, QXGameManager::LevelText(), QXCurrencyType::None,
                                   QXCurrencyPlacement::TalentBonus, "talent_bonus");
    FlyPayoutFrom(_soldier->Object(), currency, 1);
}

} // namespace Kitbag
