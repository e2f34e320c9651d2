#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "framework/resources/ResourceConfig.h"
#include "framework/stats/Effect.h"

namespace Drune {
using namespace Engine;

/// The look of a row, the sound of its purchase and the type that purchase reports.
enum class SkillTreeUpgradeType { Minor = 0, Major = 1 };
ENUM_NAMES(SkillTreeUpgradeType, Minor, Major)

/// One purchase of a linear skill tree.
struct SkillTreeEntry {
    SkillTreeUpgradeType UpgradeType = SkillTreeUpgradeType::Minor;
    std::string UpgradeDescription;
    /// The centre of a minor row before and after its purchase.
    Sprite CenterIconLocked;
    Sprite CenterIconUnlocked;
    Sprite MajorUpgradeBackground;
    /// The number that the row shows.
    int Level = 0;
    Sprite UpgradeIcon;
    ResourceSystem::ResourceConfigRef RequiredResource;
    int RequiredAmountToUpgrade = 0;
    /// Granted to the match while the entry is bought.
    Effect UpgradeEffect;
    /// Where the entry writes its bonus; none when empty. The value is a total, not a step.
    std::string StoredIntKey;
    int StoredIntValue = 0;
    /// This step and the total so far, as the row shows them.
    std::string UpgradeAmountText;
    std::string CumulativeAmountText;
};

/// The entries in the order of purchase, bottom to top: entry i is the (i + 1)-th.
struct SkillTreeConfig {
    std::vector<SkillTreeEntry> Entries;
};

/// The player's place in a tree: level L means that entries 0 … L − 2 are bought and entry L − 1 is next.
namespace SkillTreeLevel {

inline constexpr std::string_view StoreKey = "PlayerSkillLevel";

/// The stored level, 1 when none is stored. One beyond the tree (or below 1) is clamped into it with a warning, so that
/// no reader walks past the entries.
int Read(const SkillTreeConfig& config);
void Write(int level);

/// The effects of the bought entries, in order: the config's own objects.
std::vector<const Effect*> PurchasedEffects(const SkillTreeConfig& config, int level);

} // namespace SkillTreeLevel

} // namespace Drune
