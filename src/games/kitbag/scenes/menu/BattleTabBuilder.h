#pragma once

#include "games/kitbag/scenes/menu/MenuStage.h"

namespace Kitbag {

/// The world cards, the chests and the start button.
void BuildBattleTab(const MenuStage& stage);

} // namespace Kitbag
