#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The menu's talent tree.
class QXSkillTreeUI : public Component {
public:
    /// 0 until the tree has been set up.
    static int PurchasedSkillCount();

private:
    static inline std::vector<int> _linePurchaseCounts;
};

} // namespace Kitbag
