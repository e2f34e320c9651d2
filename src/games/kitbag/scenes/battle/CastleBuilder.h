#pragma once

#include "games/kitbag/scenes/battle/BattleStage.h"

namespace Kitbag {

/// The castle with every component it can carry, and the equipment manager that it reads. Needs the soldier spawner.
void BuildCastle(const BattleStage& stage);

} // namespace Kitbag
