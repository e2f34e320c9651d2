#pragma once

#include "games/kitbag/scenes/battle/BattleStage.h"

namespace Kitbag {

void BuildSummonButton(const BattleStage& stage);
/// The button and its popup.
void BuildUniqueItems(const BattleStage& stage);

} // namespace Kitbag
