/*
 * Sets the run's values back and works out the hero's stats and the skills' levels from them. A
 * stat is its base plus the run's bonus plus an increment for each stored level, computed anew at
 * each call, so nothing has to be refreshed after a change. The bonuses are static and end with
 * Reload, while the levels sit in the store and outlast the run.
 */
#include "games/gate_run/run/VJSkillConstants.h"

#include "engine/store/Store.h"
#include "games/gate_run/economy/VJEnergyManager.h"
#include "games/gate_run/skills/VJSkillManager.h"

namespace VJ {
namespace {

// Stored levels are found by these names; renaming one would make players lose that level.
constexpr const char* HealthLevelKey = "PlayerHealthLevel";
constexpr const char* ArmorLevelKey = "PlayerArmorLevel";
constexpr const char* AttackLevelKey = "PlayerAttackLevel";

// The starting values here and in the three functions below repeat the initialisers in the header.
// Change both together, or the values before the first Reload will differ from those after it.
void ReloadSkills() {
    using C = VJSkillConstants;
    C::ShockwaveKnockback = 5.f;
    C::ShockwaveBonusDamage = 0.f;
    C::ShockwaveDamageIncrement = 5.f;
    C::ShockwaveBonusLevel = 0;
    C::PushHammerBaseKnockback = 12.f;
    C::PushHammerBonusKnockback = 0.f;
    C::PushHammerKnockbackIncrement = 2.f;
    C::PushHammerBonusLevel = 0;
    C::CloseBombRange = 2.f;
    C::CloseBombBonusDamage = 0.f;
    C::CloseBombDamageIncrement = 1.f;
    C::CloseBombBonusLevel = 0;
    C::LightningBoltBaseCount = 2;
    C::LightningBoltCountIncrement = 1;
    C::LightningBoltBonusCount = 0;
    C::LightningBoltBonusLevel = 0;
    C::BloodlustActive = false;
    C::BloodlustBaseDuration = 2.4f;
    C::BloodlustBonusDuration = 0.f;
    C::BloodlustDurationIncrement = 0.3f;
    C::BloodlustBonusLevel = 0;
    C::BoomerangBonusDamage = 0.f;
    C::BoomerangDamageIncrement = 3.f;
    C::BoomerangBonusLevel = 0;
    C::FirestormBonusDamage = 0.f;
    C::FirestormDamageIncrement = 6.f;
    C::FirestormBonusLevel = 0;
    C::FreezeBaseDuration = 2.5f;
    C::FreezeBonusDuration = 0.f;
    C::FreezeDurationIncrement = 0.3f;
    C::FreezeBonusLevel = 0;
}

void ReloadHealth() {
    using C = VJSkillConstants;
    C::MaxHealthBumpPercentMult = 1.2f;
    C::PlayerBaseMaxHealth = 250.f;
    C::PlayerHealthLevelIncrement = 4.f;
    C::PlayerBonusMaxHealth = 0.f;
    C::PlayerCurrentHealth = C::UnsetHealth;
    C::HealAtGate = 0.f;
    C::HealAtGateIncrement = 0.1f;
    C::MinorFlatHeal = 20.f;
    C::FlatHeal = 50.f;
    C::HealPerWavePercent = 0.f;
    C::HealPerWavePercentIncrement = 0.1f;
    C::FlatGold = 150;
    C::FlatDiamond = 10;
    C::MinorFlatDiamond = 5;
    C::MinorFlatGold = 50;
}

void ReloadArmor() {
    using C = VJSkillConstants;
    C::PlayerBaseArmor = 0.06f;
    C::PlayerArmorLevelIncrement = 0.02f;
    C::PlayerBonusArmor = 0.f;
    C::MinorFlatArmor = 0.08f;
    C::FlatArmor = 0.13f;
    C::ArmorBumpPercentMult = 1.17f;
    C::PlayerDodgeCount = 0;
    C::DodgeCountIncrement = 2;
    // Cleared along with the count: each stage copies this number into PlayerDodgeCount, so a
    // leftover would bring the dodges back.
    C::PlayerDodgePerStage = 0;
    C::PercentArmorWithHealthArmorMult = 1.2f;
    C::PercentArmorWithHealthHealthMult = 1.1f;
}

void ReloadAttack() {
    using C = VJSkillConstants;
    C::PlayerBaseAttack = 10.f;
    C::PlayerAttackLevelIncrement = 1.f;
    C::PlayerBonusAttack = 0.f;
    C::PercentArmorWithAttackArmorMult = 1.15f;
    C::PercentArmorWithAttackAttackMult = 1.15f;
    C::PlayerPauseBetweenAttacks = 0.7f;
    // Below 1, unlike the other factors, because a shorter pause means faster attacks: 0.7 * 0.85
    // is 0.595 seconds.
    C::AttackSpeedPercentBumpMult = 0.85f;
    C::FlatDamageIncrement = 3.f;
    C::PlayerCritChance = 0.f;
    C::CritChancePercentIncrement = 0.1f;
    C::PercentAttackWithCritChanceAttackMult = 1.15f;
    C::PercentAttackWithCritChanceCritIncrement = 0.05f;
    C::PercentAttackWithPercentMaxHPAttackMult = 1.12f;
    C::PercentAttackWithPercentMaxHPHealthMult = 1.1f;
    C::MultiShotChance = 0.f;
    C::MultiShotChanceIncrement = 0.15f;
}

} // namespace

// The four groups share no value, so their order does not matter. The energy belongs to another
// class but is part of the run, so it is emptied here too.
void VJSkillConstants::Reload() {
    ReloadSkills();
    ReloadHealth();
    ReloadArmor();
    ReloadAttack();
    VJEnergyManager::Energy = 0.f;
}

// At level 3 with no bonus this is 250 + 0 + 4 * 3 = 262.
float VJSkillConstants::PlayerMaxHealth() {
    return PlayerBaseMaxHealth + PlayerBonusMaxHealth + PlayerHealthLevelIncrement * float(PlayerHealthLevel());
}

// A bonus of 0.13 at level 5 gives 0.06 + 0.13 + 0.1 = 0.29. A bonus of 0.5 at the same level
// would give 0.66 and is cut to 0.6.
float VJSkillConstants::PlayerArmor() {
    return std::min(PlayerBaseArmor + PlayerBonusArmor + PlayerArmorLevelIncrement * float(PlayerArmorLevel()),
                    PlayerArmorCap);
}

// PlayerArmor returns the cap itself once it is reached, so rounding cannot upset this comparison.
bool VJSkillConstants::IsPlayerArmorMaxed() {
    return PlayerArmor() >= PlayerArmorCap;
}

// A bonus of 3 at level 4 gives 10 + 3 + 4 = 17.
float VJSkillConstants::PlayerAttack() {
    return PlayerBaseAttack + PlayerBonusAttack + PlayerAttackLevelIncrement * float(PlayerAttackLevel());
}

int VJSkillConstants::PlayerHealthLevel() {
    return Store::GetInt(HealthLevelKey);
}

// The level is written before the event is raised, so a listener that asks for the maximum health
// gets the new one. The event is raised even if the level stays the same; the armor and attack
// setters work likewise.
void VJSkillConstants::SetPlayerHealthLevel(int level) {
    Store::SetInt(HealthLevelKey, level);
    OnPlayerHealthLevelChanged.Raise();
}

int VJSkillConstants::PlayerArmorLevel() {
    return Store::GetInt(ArmorLevelKey);
}

void VJSkillConstants::SetPlayerArmorLevel(int level) {
    Store::SetInt(ArmorLevelKey, level);
    OnPlayerArmorChanged.Raise();
}

int VJSkillConstants::PlayerAttackLevel() {
    return Store::GetInt(AttackLevelKey);
}

void VJSkillConstants::SetPlayerAttackLevel(int level) {
    Store::SetInt(AttackLevelKey, level);
    OnPlayerAttackChanged.Raise();
}

int VJSkillConstants::ShockwaveEffectiveLevel() {
    return EffectiveLevel(VJChestReward::Shockwave);
}

int VJSkillConstants::PushHammerEffectiveLevel() {
    return EffectiveLevel(VJChestReward::PushHammer);
}

int VJSkillConstants::CloseBombEffectiveLevel() {
    return EffectiveLevel(VJChestReward::CloseBomb);
}

int VJSkillConstants::LightningBoltEffectiveLevel() {
    return EffectiveLevel(VJChestReward::LightningBolt);
}

int VJSkillConstants::BloodlustEffectiveLevel() {
    return EffectiveLevel(VJChestReward::Bloodlust);
}

int VJSkillConstants::BoomerangEffectiveLevel() {
    return EffectiveLevel(VJChestReward::Boomerang);
}

int VJSkillConstants::FirestormEffectiveLevel() {
    return EffectiveLevel(VJChestReward::Firestorm);
}

int VJSkillConstants::FreezeEffectiveLevel() {
    return EffectiveLevel(VJChestReward::Freeze);
}

// CloseBomb is picked out here because BonusLevel returns null for it, yet it has a bonus counter
// of its own. A null bonus counts as 0; a bonus of 2 on a base level of 3 gives 5.
int VJSkillConstants::EffectiveLevel(VJChestReward skill) {
    const int* bonus = skill == VJChestReward::CloseBomb ? &CloseBombBonusLevel : BonusLevel(skill);
    return (bonus ? *bonus : 0) + VJSkillManager::GetSkillBaseLevel(skill);
}

// The pointer leads to the static counter itself, so a write through it lasts until Reload.
// Callers have to test for null, which CloseBomb gets as well.
int* VJSkillConstants::BonusLevel(VJChestReward skill) {
    switch (skill) {
    case VJChestReward::Shockwave: return &ShockwaveBonusLevel;
    case VJChestReward::PushHammer: return &PushHammerBonusLevel;
    case VJChestReward::LightningBolt: return &LightningBoltBonusLevel;
    case VJChestReward::Bloodlust: return &BloodlustBonusLevel;
    case VJChestReward::Boomerang: return &BoomerangBonusLevel;
    case VJChestReward::Firestorm: return &FirestormBonusLevel;
    case VJChestReward::Freeze: return &FreezeBonusLevel;
    default: return nullptr;
    }
}

} // namespace VJ
