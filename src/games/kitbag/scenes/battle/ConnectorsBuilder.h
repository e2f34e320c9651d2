#pragma once

#include "games/kitbag/scenes/battle/BattleStage.h"

namespace Kitbag {

/// The conveyor and the fan. The battlefield's table says which of them is used.
void BuildConnectors(const BattleStage& stage);

} // namespace Kitbag
