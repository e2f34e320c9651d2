#pragma once

#include "games/kitbag/scenes/battle/BattleStage.h"

namespace Kitbag {

/// The grid, the board, dragging, the power panel, and the summon and unique-item buttons.
void BuildBag(const BattleStage& stage);

} // namespace Kitbag
