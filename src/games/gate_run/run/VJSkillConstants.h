#pragma once

#include "engine/core/Event.h"
#include "games/gate_run/run/VJChestReward.h"

namespace VJ {

/// Every tunable value of a run: the hero's stats, the bonuses won from chests, the skills' strengths and what chest
/// rewards give. It outlives the scene loads between stages, and `Reload` sets it back when a new run begins.
/// Percentages are fractions; a name that ends in Mult is a factor, whose excess over 1 is what its reward adds.
class VJSkillConstants {
public:
    static inline float ShockwaveKnockback = 5.f;
    static inline float ShockwaveBonusDamage = 0.f;
    static inline float ShockwaveDamageIncrement = 5.f;
    static inline int ShockwaveBonusLevel = 0;
    static inline float PushHammerBaseKnockback = 12.f;
    static inline float PushHammerBonusKnockback = 0.f;
    static inline float PushHammerKnockbackIncrement = 2.f;
    static inline int PushHammerBonusLevel = 0;
    static inline float CloseBombRange = 2.f;
    static inline float CloseBombBonusDamage = 0.f;
    static inline float CloseBombDamageIncrement = 1.f;
    static inline int CloseBombBonusLevel = 0;
    static inline int LightningBoltBaseCount = 2;
    static inline int LightningBoltCountIncrement = 1;
    static inline int LightningBoltBonusCount = 0;
    static inline int LightningBoltBonusLevel = 0;
    static inline bool BloodlustActive = false;
    static inline float BloodlustBaseDuration = 2.4f;
    static inline float BloodlustBonusDuration = 0.f;
    static inline float BloodlustDurationIncrement = 0.3f;
    static inline int BloodlustBonusLevel = 0;
    static inline float BoomerangBonusDamage = 0.f;
    static inline float BoomerangDamageIncrement = 3.f;
    static inline int BoomerangBonusLevel = 0;
    static inline float FirestormBonusDamage = 0.f;
    static inline float FirestormDamageIncrement = 6.f;
    static inline int FirestormBonusLevel = 0;
    static inline float FreezeBaseDuration = 2.5f;
    static inline float FreezeBonusDuration = 0.f;
    static inline float FreezeDurationIncrement = 0.3f;
    static inline int FreezeBonusLevel = 0;
    static inline float MaxHealthBumpPercentMult = 1.2f;
    static inline float PlayerBaseMaxHealth = 250.f;
    static inline float PlayerHealthLevelIncrement = 4.f;
    static inline float PlayerBonusMaxHealth = 0.f;
    /// `UnsetHealth` until the hero's first frame in a run fills it.
    static inline float PlayerCurrentHealth = -999.f;
    static inline Event<> OnPlayerHealthLevelChanged;
    static inline float HealAtGate = 0.f;
    static inline float HealAtGateIncrement = 0.1f;
    static inline float MinorFlatHeal = 20.f;
    static inline float FlatHeal = 50.f;
    static inline float HealPerWavePercent = 0.f;
    static inline float HealPerWavePercentIncrement = 0.1f;
    static inline int FlatGold = 150;
    static inline int FlatDiamond = 10;
    static inline int MinorFlatDiamond = 5;
    static inline int MinorFlatGold = 50;
    static inline float PlayerBaseArmor = 0.06f;
    static inline float PlayerArmorLevelIncrement = 0.02f;
    static inline float PlayerBonusArmor = 0.f;
    static constexpr float PlayerArmorCap = 0.6f;
    static inline Event<> OnPlayerArmorChanged;
    static inline float MinorFlatArmor = 0.08f;
    static inline float FlatArmor = 0.13f;
    static inline float ArmorBumpPercentMult = 1.17f;
    static inline int PlayerDodgeCount = 0;
    static inline int DodgeCountIncrement = 2;
    static inline int PlayerDodgePerStage = 0;
    static inline float PercentArmorWithHealthArmorMult = 1.2f;
    static inline float PercentArmorWithHealthHealthMult = 1.1f;
    static inline float PlayerBaseAttack = 10.f;
    static inline float PlayerAttackLevelIncrement = 1.f;
    static inline float PlayerBonusAttack = 0.f;
    static inline Event<> OnPlayerAttackChanged;
    static inline float PercentArmorWithAttackArmorMult = 1.15f;
    static inline float PercentArmorWithAttackAttackMult = 1.15f;
    static inline float PlayerPauseBetweenAttacks = 0.7f;
    static constexpr float PlayerMinPauseBetweenAttacks = 0.2f;
    static inline float AttackSpeedPercentBumpMult = 0.85f;
    static inline float FlatDamageIncrement = 3.f;
    static inline float PlayerCritChance = 0.f;
    static constexpr float CritMultiplier = 2.f;
    static inline float CritChancePercentIncrement = 0.1f;
    static inline float PercentAttackWithCritChanceAttackMult = 1.15f;
    static inline float PercentAttackWithCritChanceCritIncrement = 0.05f;
    static inline float PercentAttackWithPercentMaxHPAttackMult = 1.12f;
    static inline float PercentAttackWithPercentMaxHPHealthMult = 1.1f;
    static inline float MultiShotChance = 0.f;
    static inline float MultiShotChanceIncrement = 0.15f;

    static constexpr float UnsetHealth = -999.f;

    /// Every value above takes its run-start value, and the energy is 0. Events keep their listeners, stored levels
    /// stay.
    static void Reload();

    static float PlayerMaxHealth();
    /// Never above `PlayerArmorCap`; bonuses past it stay in `PlayerBonusArmor` without effect.
    static float PlayerArmor();
    static bool IsPlayerArmorMaxed();
    static float PlayerAttack();

    /// The gold-bought levels, stored as "PlayerHealthLevel", "PlayerArmorLevel" and "PlayerAttackLevel". Each write
    /// raises its change event.
    static int PlayerHealthLevel();
    static void SetPlayerHealthLevel(int level);
    static int PlayerArmorLevel();
    static void SetPlayerArmorLevel(int level);
    static int PlayerAttackLevel();
    static void SetPlayerAttackLevel(int level);

    /// The skill's run bonus level plus its stored base level.
    static int ShockwaveEffectiveLevel();
    static int PushHammerEffectiveLevel();
    static int CloseBombEffectiveLevel();
    static int LightningBoltEffectiveLevel();
    static int BloodlustEffectiveLevel();
    static int BoomerangEffectiveLevel();
    static int FirestormEffectiveLevel();
    static int FreezeEffectiveLevel();
    static int EffectiveLevel(VJChestReward skill);
    /// The run bonus level of one of the seven skills that chests raise; null for any other reward.
    static int* BonusLevel(VJChestReward skill);
};

} // namespace VJ
