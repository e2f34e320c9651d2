#pragma once

#include "games/kitbag/scenes/battle/BattleStage.h"

namespace Kitbag {

/// The spawner, the lane that keeps its units in, and the connectors that feed it.
void BuildUnits(const BattleStage& stage);

} // namespace Kitbag
