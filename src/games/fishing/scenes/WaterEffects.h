#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing::WaterEffects {

/// A handful of bubbles that rise from where a fish was hooked and fade on the way up; removes itself.
Template<> Bubbles();

/// Drops thrown up where a caught fish leaves the water; silent until played, once for every fish.
ParticleSystem& AddSplash(SceneObject& parent);

/// A glint in the item's colours where a lake item is picked up; removes itself.
Template<> Pickup(Color color);

} // namespace _Fishing::WaterEffects
