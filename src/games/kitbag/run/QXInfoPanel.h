/*
 * Declares a panel with one background and text for heroes and another for items, and a single
 * tween shared by opening and closing.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Label;
}

namespace Kitbag {

class IPlaceable;

/// Describes the piece that the player has tapped.
class QXInfoPanel : public Component {
public:
    Ref<Label> _itemInfoText;
    Ref<Label> _soldierInfoText;
    Ref<SceneObject> _itemBG;
    Ref<SceneObject> _soldierBG;
    float _openDuration = 0.1f;
    float _closeDuration = 0.1f;

    void OpenPanel(const IPlaceable& placeable);
    void ClosePanel();

private:
    Tween _panelTween;
};

} // namespace Kitbag
