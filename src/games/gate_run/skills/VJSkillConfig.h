#pragma once

#include "engine/core/Record.h"
#include "engine/render/Sprite.h"
#include "games/gate_run/run/VJChestReward.h"

namespace VJ {

/// One skill as designed: its price in energy, its cooldown, its strength and when it unlocks.
struct VJSkillConfig {
    VJChestReward SkillName = VJChestReward::CloseBomb;
    int EnergyCost = 1;
    float SkillCooldown = 1.f;
    /// For the push hammer, the damage of its blow.
    float Damage = 0.f;
    /// On the card and its fill in the run.
    Sprite Icon;
    /// In the menus and pop-ups.
    Sprite SkillsMenuIcon;
    std::string Explanation;
    /// Unlocked once `MaxReachedStage + 1` reaches it; -1 is from the start.
    int StageToUnlock = -1;
    float BaseDiamondCost = 1.f;
    float ConstantDiamondCost = 1.f;
    float BaseTokenCost = 1.f;
    float ConstantTokenCost = 1.f;

    bool IsUnlocked() const;
    /// Whether the player has been told of the unlock, "{SkillName}UnlockNotified".
    bool UnlockNotified() const;
    void SetUnlockNotified(bool notified) const;

    void Fields(Record& record);
};

/// The skills as shipped: the bomb that every run starts with, and the seven that chests give.
struct VJSkillTable {
    VJSkillConfig DefaultSkill;
    std::vector<VJSkillConfig> AllSkills;

    static void Register();
    static const VJSkillTable& Get();

    /// In `AllSkills`, or null.
    const VJSkillConfig* Find(VJChestReward skill) const;
    void Fields(Record& record);
};

} // namespace VJ
