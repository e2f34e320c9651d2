#pragma once

#include "games/gate_run/scenes/RunBuilder.h"

namespace Engine {
class Button;
}

namespace VJ {

class VJChestManager;
class VJEndUI;
class VJEnergyManager;
class VJFTUEManager;
class VJLoadingScreen;

/// What the run shows around the scenery: the chest and its panel, the top bar, the stat and energy displays, the end
/// screen and the first stage's lesson.
struct VJRunScreens {
    Ref<VJChestManager> ChestManager;
    Ref<VJEndUI> EndUI;
    Ref<VJEnergyManager> EnergyManager;
    Ref<VJFTUEManager> FTUEManager;
    Ref<Button> SettingsButton;
    Ref<RectTransform> Overlay;
};

VJRunScreens BuildRunScreens(SceneObject& root, const VJRunParts& run, Ref<VJLoadingScreen> loading);

} // namespace VJ
