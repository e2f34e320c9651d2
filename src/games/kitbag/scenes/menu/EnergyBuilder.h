#pragma once

#include "games/kitbag/scenes/menu/MenuStage.h"

namespace Kitbag {

/// The energy's counter, its popup, and its price on the start button, which must be there already.
void BuildEnergy(const MenuStage& stage);

} // namespace Kitbag
