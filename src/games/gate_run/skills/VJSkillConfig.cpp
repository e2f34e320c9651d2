/*
 * Reads the skill table from JSON and checks it on loading, so that the cards and the skill
 * manager can rely on its rules. Each config also answers whether its skill is unlocked, from the
 * furthest stage reached, and whether the player has been told, from a flag in the store. Only
 * that flag is saved; the unlock is worked out afresh on each call.
 */
#include "games/gate_run/skills/VJSkillConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/store/Store.h"
#include "games/gate_run/run/VJGameManager.h"

namespace VJ {
namespace {

constexpr const char* SkillsPath = "gate_run/tables/skills.json";

// The key is built from the skill's name, so a renamed skill would lose its saved flag.
std::string UnlockNotifiedKey(VJChestReward skill) {
    return NameOf(skill) + "UnlockNotified";
}

} // namespace

bool VJSkillConfig::IsUnlocked() const {
    // A skill with StageToUnlock 3 opens once MaxReachedStage is 2, that is, when stage 3 is the
    // next to play.
    return StageToUnlock == -1 || VJGameManager::MaxReachedStage() + 1 >= StageToUnlock;
}

bool VJSkillConfig::UnlockNotified() const {
    // With nothing stored, a skill that is open from the start counts as already announced, while
    // one tied to a stage counts as not yet announced.
    return Store::GetInt(UnlockNotifiedKey(SkillName), StageToUnlock == -1 ? 1 : 0) == 1;
}

void VJSkillConfig::SetUnlockNotified(bool notified) const {
    Store::SetInt(UnlockNotifiedKey(SkillName), notified ? 1 : 0);
}

void VJSkillConfig::Fields(Record& record) {
    record.Required("SkillName", SkillName).Required("EnergyCost", EnergyCost).Required("SkillCooldown", SkillCooldown);
    record("Damage", Damage)("Icon", Icon)("SkillsMenuIcon", SkillsMenuIcon)("Explanation", Explanation);
    record("StageToUnlock", StageToUnlock)("BaseDiamondCost", BaseDiamondCost)("ConstantDiamondCost",
                                                                               ConstantDiamondCost);
    record("BaseTokenCost", BaseTokenCost)("ConstantTokenCost", ConstantTokenCost);
    record.Check(IsSkill(SkillName), "SkillName must name a skill");
    // A negative cost would make a cast add energy, since the manager subtracts it.
    record.Check(EnergyCost >= 0, "EnergyCost must not be negative");
    // The card divides by the cooldown on each step, so zero must be refused here.
    record.Check(SkillCooldown > 0.f, "SkillCooldown must be positive");
    record.Check(StageToUnlock == -1 || StageToUnlock >= 1, "StageToUnlock is -1 or a stage from 1");
}

void VJSkillTable::Register() {
    Assets::Register<VJSkillTable>(SkillsPath, [] { return Content::Load<VJSkillTable>(SkillsPath); });
}

const VJSkillTable& VJSkillTable::Get() {
    return Assets::Load<VJSkillTable>(SkillsPath);
}

// Looks through AllSkills only, so CloseBomb, which is held in DefaultSkill, gives null. The
// pointer leads into the table itself and is good only as long as the table is.
const VJSkillConfig* VJSkillTable::Find(VJChestReward skill) const {
    for (const VJSkillConfig& config : AllSkills)
        if (config.SkillName == skill)
            return &config;
    return nullptr;
}

void VJSkillTable::Fields(Record& record) {
    record.Required("DefaultSkill", DefaultSkill).Required("AllSkills", AllSkills);
    record.Check(DefaultSkill.SkillName == VJChestReward::CloseBomb, "the default skill is the CloseBomb");
    for (std::size_t i = 0; i < AllSkills.size(); ++i) {
        record.Check(AllSkills[i].SkillName != VJChestReward::CloseBomb, "AllSkills holds the skills that chests give, "
                                                                         "never the CloseBomb");
        // Compares each skill with those before it, so each pair is checked once. Find returns the
        // first match, and a second entry of the same name could never be reached.
        for (std::size_t j = 0; j < i; ++j)
            record.Check(AllSkills[i].SkillName != AllSkills[j].SkillName,
                         "AllSkills names " + NameOf(AllSkills[i].SkillName) + " twice");
    }
}

} // namespace VJ
