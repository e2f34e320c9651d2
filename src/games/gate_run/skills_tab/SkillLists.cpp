#include "games/gate_run/skills_tab/SkillLists.h"

#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/skills/VJSkillManager.h"

namespace VJ {

const std::vector<const VJSkillConfig*>& AllSkills() {
    if (const Ref<VJGameManager> game = VJGameManager::Instance(); game && game->SkillManager)
        return game->SkillManager->AllSkills();
    static const std::vector<const VJSkillConfig*> table = [] {
        std::vector<const VJSkillConfig*> skills;
        for (const VJSkillConfig& config : VJSkillTable::Get().AllSkills)
            skills.push_back(&config);
        return skills;
    }();
    return table;
}

std::vector<const VJSkillConfig*> UnlockedSkills() {
    std::vector<const VJSkillConfig*> skills;
    for (const VJSkillConfig* config : AllSkills())
        if (config->IsUnlocked())
            skills.push_back(config);
    return skills;
}

bool IsHeld(const VJSkillConfig& config) {
    return VJSkillManager::PlayerSkills && VJSkillManager::PlayerSkills->Contains(&config);
}

} // namespace VJ
