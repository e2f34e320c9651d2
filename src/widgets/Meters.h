#pragma once

#include "widgets/Panels.h"

namespace Drune {
class GlobalInventory;
}

namespace Widgets {

struct CounterParts {
    RectTransform& Root;
    Image& Icon;
    Label& Value;
};

/// A dark pill, about 240 by 64, with an icon over its left end.
CounterParts AddCounter(SceneObject& parent, std::string name, const Spot& spot, Sprite icon,
                        const Caption& value = "0");

/// A counter of the wallet's upgrade tokens, which follows every change of the balance.
CounterParts AddTokenCounter(SceneObject& parent, std::string name, const Spot& spot, Drune::GlobalInventory& wallet);

struct BarParts {
    RectTransform& Root;
    /// Full until `SetFillAmount`.
    Image& Fill;
    /// Over the middle of the bar.
    Label& Text;
};

/// From 30 high; 48 or more with a text.
BarParts AddProgressBar(SceneObject& parent, std::string name, const Spot& spot, Color color = Palette::Gold,
                        const Caption& text = {});

} // namespace Widgets
