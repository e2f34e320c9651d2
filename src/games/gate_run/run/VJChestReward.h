/*
 * Numbers the rewards in groups and tells the skills apart by number. IsSkill relies on that
 * layout, so a new skill needs either a number in the 600 block that the check covers or a mention
 * of its own.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

/// Every chest reward and every skill. The names form stored keys ("FreezeBaseLevel", "FreezeToken"), so never rename
/// one.
enum class VJChestReward {
    // A skill although it lies far from the 600 block, which is why IsSkill names it separately.
    Shockwave = 10,
    FlatGold = 100,
    MinorFlatDiamond = 101,
    FlatDiamond = 102,
    MinorFlatArmor = 200,
    FlatArmor = 201,
    ArmorBumpPercentMult = 202,
    DodgeNextAttacks = 203,
    PercentArmorWithHealth = 204,
    PercentArmorWithAttack = 205,
    AttackSpeedPercentBump = 300,
    FlatDamage = 301,
    CritChancePercentIncrement = 302,
    PercentAttackWithCritChance = 303,
    PercentAttackWithPercentMaxHP = 304,
    MultiShotChance = 305,
    MaxHPBumpPercent = 400,
    GateHeal = 401,
    MinorFlatHeal = 402,
    FlatHeal = 403,
    FullHeal = 404,
    HealPerWavePercent = 405,
    ManaRegen = 500,
    ManaRegenPlus = 501,
    ManaRegenPlusPlus = 502,
    PushHammer = 600,
    CloseBomb = 601,
    LightningBolt = 602,
    Bloodlust = 603,
    Boomerang = 604,
    Firestorm = 605,
    Freeze = 606,
};
// Repeats every enumerator above, in the same order; the two lists have to change together.
ENUM_NAMES(VJChestReward, Shockwave, FlatGold, MinorFlatDiamond, FlatDiamond, MinorFlatArmor, FlatArmor,
           ArmorBumpPercentMult, DodgeNextAttacks, PercentArmorWithHealth, PercentArmorWithAttack,
           AttackSpeedPercentBump, FlatDamage, CritChancePercentIncrement, PercentAttackWithCritChance,
           PercentAttackWithPercentMaxHP, MultiShotChance, MaxHPBumpPercent, GateHeal, MinorFlatHeal, FlatHeal,
           FullHeal, HealPerWavePercent, ManaRegen, ManaRegenPlus, ManaRegenPlusPlus, PushHammer, CloseBomb,
           LightningBolt, Bloodlust, Boomerang, Firestorm, Freeze)

/// Whether the reward is one of the eight skills.
constexpr bool IsSkill(VJChestReward reward) {
    // Freeze at 606 passes and ManaRegenPlusPlus at 502 does not. A skill numbered 607 would be
    // missed until the upper bound moves.
    return reward == VJChestReward::Shockwave || (int(reward) >= 600 && int(reward) <= 606);
}

} // namespace VJ
