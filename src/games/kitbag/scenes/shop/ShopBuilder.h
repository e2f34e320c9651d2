#pragma once

#include "games/kitbag/scenes/menu/MenuStage.h"

namespace Kitbag {

/// The shop's tab, with the rewards that it pays and the tutorial that leads to it. The counters must be there.
void BuildShop(const MenuStage& stage);

} // namespace Kitbag
