#pragma once

#include "widgets/skilltree/SkillTreeManager.h"

namespace Drune {
class GlobalInventory;
}

namespace Widgets {

struct SkillTreeParts {
    /// The tab: showing and hiding it opens and closes the tree.
    RectTransform& Root;
    SkillTreeManager& Manager;
};

/// The row looks, by type: a slim minor row and a taller major one with a background of its own.
Template<SkillTreeUpgradeUI> MinorSkillTreeRow();
Template<SkillTreeUpgradeUI> MajorSkillTreeRow();

/// The whole tree over its parent: the wallet's balance and a close button at the top, the scrolling column of rows,
/// and a bottom panel with the level, the price and the buy button. Its owner calls `Setup` once the scene has started.
SkillTreeParts AddSkillTree(SceneObject& parent, std::string name, Drune::SkillTreeConfig config,
                            Drune::GlobalInventory& wallet);

} // namespace Widgets
