#pragma once

#include "engine/scene/SceneObject.h"

namespace Yard {

/// The yard: a hero to walk about by touch, trees to harvest, a chest, a build site, and what shows their inventories.
void BuildYardScene(Engine::SceneObject& root);

} // namespace Yard
