#pragma once

#include "games/kitbag/scenes/battle/BattleStage.h"

namespace Kitbag {

/// The first battle's tutorial. It points at the HUD's and the bag's buttons, so those are built first.
void BuildTutorial(const BattleStage& stage);

} // namespace Kitbag
