#pragma once

#include "games/kitbag/scenes/battle/BattleStage.h"

namespace Kitbag {

/// The counters and their icon flights, the wave bar, the start button, the banners, and the settings with the way out.
void BuildHud(const BattleStage& stage);

} // namespace Kitbag
