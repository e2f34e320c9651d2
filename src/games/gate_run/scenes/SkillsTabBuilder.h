#pragma once

#include "engine/scene/SceneObject.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

class VJChestGambleUI;
class VJRewardCard;

/// The Chest tab: chests for diamonds, and the panel with what one paid. Its notification bubble is for the caller
/// to wire.
VJChestGambleUI& BuildChestTab(RectTransform& room);
/// The Skills tab: a card per skill, and the upgrade panel over the whole menu.
void BuildSkillsTab(RectTransform& room, RectTransform& menuCanvas);

/// One reward of a result panel or of the end screen.
VJRewardCard& AddRewardCard(SceneObject& parent);

} // namespace VJ
