#include "games/kitbag/talents/QXSkillTreeUI.h"

#include <numeric>

namespace Kitbag {

int QXSkillTreeUI::PurchasedSkillCount() { return std::accumulate(_linePurchaseCounts.begin(), _linePurchaseCounts.end(), 0); }

} // namespace Kitbag
