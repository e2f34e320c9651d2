#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing::CombatEffects {

/// A puff of dots in these colours that removes itself once played, as big as `size` units across.
Template<> Burst(std::string name, std::vector<Color> colors, int count, float size);

/// A stream of fading dots left behind a moving object; hidden until shown.
ParticleSystem& AddTrail(SceneObject& parent, Color color);

/// The first object of that name at or below `root`, depth first.
SceneObject* FindDeep(SceneObject& root, std::string_view name);

} // namespace _Fishing::CombatEffects
