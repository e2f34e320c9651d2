#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

/// A hero type's soldier, for either side and any weapon. Its sprites are set when it is spawned.
Template<QXSoldier> SoldierTemplate(QXPlaceableName hero);

} // namespace Kitbag
