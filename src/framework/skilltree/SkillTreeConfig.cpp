/*
 * Keeps the player's place in the store as a single number, from which the bought entries are
 * worked out.
 */
#include "framework/skilltree/SkillTreeConfig.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace Drune::SkillTreeLevel {

int Read(const SkillTreeConfig& config) {
    const int stored = Store::GetInt(StoreKey, 1);
    // With 3 entries the last level is 4, at which all three are bought, so a stored 9 reads as 4.
    const int last = int(config.Entries.size()) + 1;
    const int level = std::clamp(stored, 1, last);
    if (level != stored)
        Log::Warning("Skill tree: stored {} {} is outside 1..{}; using {}", StoreKey, stored, last, level);
    return level;
}

void Write(int level) {
    Store::SetInt(StoreKey, level);
}

std::vector<const Effect*> PurchasedEffects(const SkillTreeConfig& config, int level) {
    std::vector<const Effect*> effects;
    for (int i = 0; i < level - 1 && i < int(config.Entries.size()); ++i)
        effects.push_back(&config.Entries[size_t(i)].UpgradeEffect);
    return effects;
}

} // namespace Drune::SkillTreeLevel
