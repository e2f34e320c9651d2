#pragma once

#include "engine/scene/Template.h"
#include "games/gate_run/enemies/VJEnemyType.h"

namespace VJ {

class VJEnemyBase;

/// One template for every kind of enemy in the enemy table.
std::vector<Template<VJEnemyBase>> EnemyTemplates();

} // namespace VJ
