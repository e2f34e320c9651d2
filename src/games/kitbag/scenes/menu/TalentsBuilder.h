#pragma once

#include "games/kitbag/scenes/menu/MenuStage.h"

namespace Kitbag {

/// The talents tab, the refund popup and the talents tutorial.
void BuildTalents(const MenuStage& stage);

} // namespace Kitbag
