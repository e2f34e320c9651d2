#pragma once

#include "games/kitbag/scenes/battle/BattleStage.h"

namespace Kitbag {

/// The revive popup and the end screen.
void BuildEnding(const BattleStage& stage);

} // namespace Kitbag
