#pragma once

#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/scenes/battle/BattleLayout.h"

namespace Kitbag {

/// What the builders of the battle scene build on. Each wires its own components into `Game`.
struct BattleStage {
    SceneObject& Root;
    QXGameManager& Game;
    /// Covers the screen, over the world.
    RectTransform& Hud;
    /// Covers the screen, over the HUD and the tutorial.
    RectTransform& Popups;
    /// Empty rectangles in the HUD's bottom row, for the buttons to fill.
    RectTransform& UniqueButtonSlot;
    RectTransform& SummonButtonSlot;
};

} // namespace Kitbag
