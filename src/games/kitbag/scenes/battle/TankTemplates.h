/*
 * Offers a template for each of the four enemy tanks, all handed out as QXSoldier.
 */
#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

Template<QXSoldier> TankTemplate();
Template<QXSoldier> TankWithBladeTemplate();
Template<QXSoldier> TankWithFlameThrowerTemplate();
Template<QXSoldier> TankWithShockerTemplate();

} // namespace Kitbag
