#pragma once

#include "engine/scene/SceneObject.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Button;
}

namespace VJ {

class VJEnergyManager;
class VJInGameUpgradeCard;
class VJLoadingScreen;
class VJMainMenu;
class VJMenuFTUEManager;

/// The cards of the battle tab, by what they upgrade.
struct VJUpgradeCards {
    Ref<VJInGameUpgradeCard> Health;
    Ref<VJInGameUpgradeCard> Armor;
    Ref<VJInGameUpgradeCard> Attack;
    Ref<VJInGameUpgradeCard> EnergyGen;
    Ref<VJInGameUpgradeCard> BombDamage;
};

struct VJMenuParts {
    Ref<VJMainMenu> Menu;
    Ref<RectTransform> Canvas;
    Ref<Button> StartButton;
    Ref<Button> SettingsButton;
    VJUpgradeCards Cards;
};

/// The menu canvas: counters, banner, the three tabs and the tab bar, over the run's scenery.
VJMenuParts BuildMenu(SceneObject& root, VJEnergyManager& energy, Ref<VJLoadingScreen> loading);

/// "LOADING...", over everything.
VJLoadingScreen& BuildLoadingScreen(SceneObject& root);

/// A button's popup with the three switches.
void BuildSettings(SceneObject& root, Button& button, int sortingOrder);

} // namespace VJ
