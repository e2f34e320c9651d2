#include "games/gate_run/skills_tab/SkillLists.h"

#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/skills/VJSkillManager.h"

namespace VJ {

std::vector<const VJSkillConfig*> AllSkills() {
    if (const Ref<VJGameManager> game = VJGameManager::Instance(); game && game->SkillManager)
        return game->SkillManager->AllSkills();
    // Read again every time: the table lives only as long as the assets that hold it.
    std::vector<const VJSkillConfig*> skills;
    for (const VJSkillConfig& config : VJSkillTable::Get().AllSkills)
        skills.push_back(&config);
    return skills;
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
