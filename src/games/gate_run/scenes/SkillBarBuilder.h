#pragma once

#include "engine/scene/SceneObject.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

class VJPlayer;
class VJSkillManager;

/// The run's bottom bar: the hero's health, and a card for the bomb and for each skill won.
void BuildSkillBar(RectTransform& bottomUI, VJSkillManager& skills, VJPlayer& player);

} // namespace VJ
