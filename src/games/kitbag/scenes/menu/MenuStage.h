#pragma once

#include "games/kitbag/menu/QXMainMenu.h"
#include "widgets/TabBar.h"

namespace Kitbag {

/// The strip of the counters, along the top of every tab.
inline constexpr float TopBarHeight = 130.f;
/// Of a notification bubble, from the top right corner of a tab's button.
inline constexpr Vec2 TabBubbleOffset{-44.f, -36.f};
/// Over the popups, and free of the scroll views' masks.
inline constexpr int TutorialHandOrder = 500;

/// The place of the first, second or third counter in the top bar.
constexpr Spot CounterSpot(int index) {
    return At(Anchor::Left, {160.f + 272.f * float(index), 4.f}, {240.f, 68.f});
}

struct MenuTab {
    /// Its object is the whole sliding panel, which is opaque.
    QXMainMenuContent& Content;
    /// The part of the panel between the counters and the tab bar.
    RectTransform& Room;
    /// In the tab bar.
    TabParts Button;
};

/// The bare menu, which each feature's builder fills and wires itself into.
struct MenuStage {
    SceneObject& Root;
    QXMainMenu& Menu;
    MenuTab Shop;
    MenuTab Loadout;
    MenuTab Battle;
    MenuTab Talents;
    MenuTab BaseUpgrades;
    RectTransform& TopBar;
    /// Covers the screen, over the counters and the tab bar.
    RectTransform& Popups;
    /// Covers the screen, over the popups.
    RectTransform& Tutorials;
};

MenuStage BuildMenuStage(SceneObject& root);
/// The rays behind the battle tab and the splash.
Image& AddMenuBackground(SceneObject& parent);

} // namespace Kitbag
