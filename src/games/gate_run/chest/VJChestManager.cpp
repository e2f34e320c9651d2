/*
 * Turns a picked reward into its effect on the run. GrantChestReward passes the reward through
 * currency, stats and skills in turn, and each step ignores what is not its own. The effects land
 * in the shared static values of VJSkillConstants, in the currency manager or in the skill
 * manager. Changes of armor, attack and maximum health raise an event so that listeners can
 * follow. Init prepares the chest and its panel, and the space key grants a debug list without
 * bursts.
 */
#include "games/gate_run/chest/VJChestManager.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/feedback/UIParticleController.h"
#include "games/gate_run/chest/VJChest.h"
#include "games/gate_run/chest/VJChestUI.h"
#include "games/gate_run/chest/VJChestUILine.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills/VJSkillManager.h"
#include "games/gate_run/skills_tab/SkillLists.h"

namespace VJ {
namespace {

using Stats = VJSkillConstants;
using R = VJChestReward;

// No origin means no burst, which is how debug grants stay quiet. `amount` counts particles and
// has nothing to do with the size of the reward.
void Burst(UIParticleType type, int amount, std::optional<Vec2> origin) {
    if (!origin)
        return;
    if (const Ref<UIParticleController> bursts = UIParticleController::Instance())
        bursts->PlayUIParticle(type, {.amount = amount,
                                      .spread = 250.f,
                                      .spreadDuration = 0.35f,
                                      .convergeDuration = 1.f,
                                      .convergeDurationVariance = 0.2f,
                                      .rotation = 0.f,
                                      .scaleOverride = 0.5f,
                                      .screenPoint = origin});
}

// Three outcomes: nothing for a debug grant, the position of the last picked line, or the zero
// point if no line is there.
std::optional<Vec2> BurstOrigin(bool isDebug) {
    if (isDebug)
        return std::nullopt;
    const Ref<VJChestUILine> line = VJChestUI::LastSelectedLine;
    return line ? Vec2(line->RT->Position()) : Vec2(0.f);
}

void BumpArmor(float factor) {
    Stats::PlayerBonusArmor += Stats::PlayerArmor() * (factor - 1.f);
    Stats::OnPlayerArmorChanged.Raise();
}

// Works like BumpArmor: at an attack of 40, a factor of 1.25 adds 10 to the bonus.
void BumpAttack(float factor) {
    Stats::PlayerBonusAttack += Stats::PlayerAttack() * (factor - 1.f);
    Stats::OnPlayerAttackChanged.Raise();
}

/// The hero keeps its share of health.
void BumpHealth(float factor) {
    // Has to be read before the bonus grows. With 80 of 100 health the share is 0.8, so if the
    // maximum rises to 150, the current health becomes 120.
    const float fraction = Stats::PlayerCurrentHealth / Stats::PlayerMaxHealth();
    Stats::PlayerBonusMaxHealth += Stats::PlayerMaxHealth() * (factor - 1.f);
    Stats::PlayerCurrentHealth = fraction * Stats::PlayerMaxHealth();
    Stats::OnPlayerHealthLevelChanged.Raise();
}

// Goes through the hero instead of writing the health value; without a hero the reward has no
// effect.
void Heal(float amount) {
    if (const Ref<VJGameManager> game = VJGameManager::Instance(); game && game->Player)
        game->Player->GetHealed(amount, true);
}

// Adds a fixed step, where BumpArmor adds a share of the present armor.
void AddArmor(float amount) {
    Stats::PlayerBonusArmor += amount;
    Stats::OnPlayerArmorChanged.Raise();
}

// Rewards that are currencies or skills fall through to the default and change nothing here. A
// reward with two effects applies both in one case.
void ApplyStats(R reward) {
    switch (reward) {
    case R::MinorFlatArmor: AddArmor(Stats::MinorFlatArmor); break;
    case R::FlatArmor: AddArmor(Stats::FlatArmor); break;
    case R::ArmorBumpPercentMult: BumpArmor(Stats::ArmorBumpPercentMult); break;
    case R::DodgeNextAttacks: Stats::PlayerDodgePerStage += Stats::DodgeCountIncrement; break;
    case R::PercentArmorWithHealth:
        BumpArmor(Stats::PercentArmorWithHealthArmorMult);
        BumpHealth(Stats::PercentArmorWithHealthHealthMult);
        break;
    case R::PercentArmorWithAttack:
        BumpArmor(Stats::PercentArmorWithAttackArmorMult);
        BumpAttack(Stats::PercentArmorWithAttackAttackMult);
        break;
    case R::AttackSpeedPercentBump:
        // A faster attack is a shorter pause, so the factor shrinks it, down to the minimum and no
        // further. With a factor of 0.75, a pause of 1 s becomes 0.75 s.
        Stats::PlayerPauseBetweenAttacks = std::max(
            Stats::PlayerPauseBetweenAttacks * Stats::AttackSpeedPercentBumpMult, Stats::PlayerMinPauseBetweenAttacks);
        break;
    case R::FlatDamage:
        Stats::PlayerBonusAttack += Stats::FlatDamageIncrement;
        Stats::OnPlayerAttackChanged.Raise();
        break;
    case R::CritChancePercentIncrement: Stats::PlayerCritChance += Stats::CritChancePercentIncrement; break;
    case R::PercentAttackWithCritChance:
        BumpAttack(Stats::PercentAttackWithCritChanceAttackMult);
        Stats::PlayerCritChance += Stats::PercentAttackWithCritChanceCritIncrement;
        break;
    case R::PercentAttackWithPercentMaxHP:
        BumpAttack(Stats::PercentAttackWithPercentMaxHPAttackMult);
        BumpHealth(Stats::PercentAttackWithPercentMaxHPHealthMult);
        break;
    case R::MultiShotChance: Stats::MultiShotChance += Stats::MultiShotChanceIncrement; break;
    case R::MaxHPBumpPercent: BumpHealth(Stats::MaxHealthBumpPercentMult); break;
    case R::GateHeal: Stats::HealAtGate += Stats::HealAtGateIncrement; break;
    case R::MinorFlatHeal: Heal(Stats::MinorFlatHeal); break;
    case R::FlatHeal: Heal(Stats::FlatHeal); break;
    // Asks for the whole maximum, which is enough from any level of health.
    case R::FullHeal: Heal(Stats::PlayerMaxHealth()); break;
    case R::HealPerWavePercent: Stats::HealPerWavePercent += Stats::HealPerWavePercentIncrement; break;
    default: break;
    }
}

// Handles the rewards that pay out gold or diamonds; others do nothing.
void ApplyCurrency(R reward, std::optional<Vec2> origin) {
    switch (reward) {
    case R::FlatGold:
        VJCurrencyManager::SetGold(VJCurrencyManager::Gold() + Stats::FlatGold);
        Burst(UIParticleType::Gold, 10, origin);
        break;
    // Despite its name this reward pays gold as well, so it shows both bursts.
    case R::MinorFlatDiamond:
        VJCurrencyManager::SetDiamond(VJCurrencyManager::Diamond() + Stats::MinorFlatDiamond);
        VJCurrencyManager::SetGold(VJCurrencyManager::Gold() + Stats::MinorFlatGold);
        Burst(UIParticleType::Gold, 10, origin);
        Burst(UIParticleType::Diamond, 5, origin);
        break;
    case R::FlatDiamond:
        VJCurrencyManager::SetDiamond(VJCurrencyManager::Diamond() + Stats::FlatDiamond);
        Burst(UIParticleType::Diamond, 5, origin);
        break;
    default: break;
    }
}

/// A held skill goes up a level for the run; a new one joins it. The bomb belongs to every run and is never offered.
void ApplySkill(R reward) {
    if (!IsSkill(reward) || reward == R::CloseBomb)
        return;
    // A skill without an entry in the table is passed over.
    const VJSkillConfig* config = VJSkillTable::Get().Find(reward);
    if (!config)
        return;
    if (IsHeld(*config)) {
        // The level has to go up before the recalculation, which works out the skill values from
        // it.
        ++*Stats::BonusLevel(reward);
        VJSkillManager::RecalculateSkillValues();
    } else if (const Ref<VJGameManager> game = VJGameManager::Instance(); game && game->SkillManager) {
        game->SkillManager->AcquireSkill(*config);
    }
}

} // namespace

// The chest is shown now, and its offers are drawn long before the panel opens.
void VJChestManager::Init() {
    Chest->Init();
    ChestUI->Init();
}

void VJChestManager::GrantChestReward(VJChestReward reward, bool isDebug) {
    Log::Info("Rewarded: {}", NameOf(reward));
    // The order of these three calls is free, as no reward is handled by more than one of them.
    ApplyCurrency(reward, BurstOrigin(isDebug));
    ApplyStats(reward);
    ApplySkill(reward);
}

// Each press grants the whole debug list once, in its order; an empty list does nothing.
void VJChestManager::OnFrame() {
    if (!Input::KeyWentDown("Space"))
        return;
    for (const VJChestReward reward : _debugRewards)
        GrantChestReward(reward, true);
}

} // namespace VJ
