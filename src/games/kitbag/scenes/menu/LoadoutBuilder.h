#pragma once

#include "games/kitbag/scenes/menu/MenuStage.h"

namespace Kitbag {

/// The loadout tab with its popup, and the lock on the castle's tab.
void BuildLoadout(const MenuStage& stage);

} // namespace Kitbag
