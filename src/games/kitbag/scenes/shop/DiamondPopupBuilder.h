#pragma once

#include "games/kitbag/scenes/battle/BattleStage.h"

namespace Kitbag {

/// The battle's diamond offers. The HUD's counters must be there.
void BuildDiamondPopup(const BattleStage& stage);

} // namespace Kitbag
