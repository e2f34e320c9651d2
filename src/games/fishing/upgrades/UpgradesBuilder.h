#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/WiredAction.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Button;
}

namespace _Fishing {

class EndUI;
class UpgradeManager;

/// The four upgrade cards in a row along the top of `bottomPanel`, about 420 high, with the upgrades of
/// content/fishing/upgrades.json. The cards stay hidden until the manager displays them.
UpgradeManager& AddUpgradeCards(RectTransform& bottomPanel);

struct EndPanelParts {
    EndUI& Panel;
    /// "MENU": wire it to the run controller's return to the menu.
    Button& ReturnButton;
};

/// A victory or defeat panel over the whole of `overlay`, hidden until its `Init`.
EndPanelParts AddEndPanel(RectTransform& overlay, bool victory);

} // namespace _Fishing
