#pragma once

#include "engine/scene/SceneObject.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

class VJPlayer;

/// The axe thrower with its animations, health bar above the head, and effects.
VJPlayer& BuildHero(SceneObject& world);

} // namespace VJ
