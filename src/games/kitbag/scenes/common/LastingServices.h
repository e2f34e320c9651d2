#pragma once

#include "engine/scene/SceneObject.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The advert manager, the purchase wrapper, the language manager and the notice that progress cannot be saved,
/// which outlive the first scene. A later call
/// adds nothing, so a scene that tools launch directly may make it too.
void AddLastingServices(SceneObject& root);

} // namespace Kitbag
